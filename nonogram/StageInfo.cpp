/*
 * Builds uniqueKey from the size type's number and the key, as in 1_cat.
 */
#include "nonogram/StageInfo.h"

#include <utility>

namespace Quillfen::Nonogram {

// uniqueKey reads the member key because key_ is already moved from, so key must be declared
// before it.
StageInfo::StageInfo(std::string key_, int width_, int height_, SizeType sizeType_)
    : key(std::move(key_)),
      uniqueKey(std::to_string(static_cast<int>(sizeType_)) + "_" + key),
      width(width_),
      height(height_),
      sizeType(sizeType_) {}

}  // namespace Quillfen::Nonogram
