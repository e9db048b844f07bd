// Whether a masterpiece tile is worth playing. The masterpiece page owns this query
// (BigStagePage::ValidMapCheck); it lives here until that page exists.
#pragma once

#include "nonogram/BigStageInfo.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

class TileValidity {
public:
    // Valid when more than a third (integer division) of the tile's solution pixels have an
    // alpha of at least 0.9: a 10 x 10 tile needs 34. A tile that is two thirds or more
    // transparent is never played; the page marks it complete instead. A masterpiece without
    // its solution picture, or a key that names no tile, gives false with a warning.
    static bool ValidMapCheck(const Nonogram::BigStageInfo& bigStageInfo,
                              const Nonogram::StageInfo& stageInfo);
};

}  // namespace Quillfen::Palomir
