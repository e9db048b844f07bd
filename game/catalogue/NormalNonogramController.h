// Finds the pictures of normal stages in the asset store: the colour picture at
// "NormalMap/<size>/<key>a" and the solution ("black") picture at "NormalMap/<size>/<key>b".
// Each picture is looked up at most once per controller, a missing one included.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace Quillfen::Palomir {

class NormalNonogramController {
public:
    // The colour picture (color true) or the black picture of a normal stage; null when the
    // asset store holds none, and that answer is kept too.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& uniqueKey, bool color);

    // Whether the stage can be offered: its uniqueKey is a size and a key ("10_abc", as a
    // StageInfo of those parts names it again), and both its pictures load and measure size x
    // size. Decided on the first look and kept; a stage that cannot be offered is told in one
    // warning (the asset store's own when it cannot load a picture).
    bool IsStageAvailable(const std::string& uniqueKey);

    // "NormalMap/<size>/<key>a" or "...b", from the parts of the uniqueKey.
    static std::string GetStageImageResourcePath(std::string_view uniqueKey, bool color);
    // key + "a" for the colour picture, key + "b" for the black one.
    static std::string KeyJoinColorKey(std::string_view key, bool color);
    // The stage key: the second "_"-separated part ("" when there is none; further parts are
    // ignored). sizeType receives 5, 10 or 15 when the first part is exactly that number, and
    // 20 for anything else, so "7_abc" reads as size 20.
    static std::string UniqueKeyDivideKeyAndSizeType(std::string_view uniqueKey, int& sizeType);

    // uniqueKey -> picture; a null entry records that the asset store has none.
    std::map<std::string, std::shared_ptr<engine::Sprite>> stageColorSprites;
    std::map<std::string, std::shared_ptr<engine::Sprite>> stageBlackSprites;
    // uniqueKey -> whether the stage can be offered.
    std::map<std::string, bool> stageAvailability;
};

}  // namespace Quillfen::Palomir
