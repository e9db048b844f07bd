// A masterpiece: a large picture cut into xCount x yCount square tiles of sizeType cells, each
// tile a stage of its own. Tile (x, y) counts x from the left and y from the TOP of the picture,
// unlike cell rows, which count from the bottom. The sprites come with the game's content and
// must cover their textures whole, xCount * size by yCount * size pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Nonogram {

class BigStageInfo {
public:
    // Fills stageInfos[y][x] with StageInfo("<uniqueKey>_<x>_<y>", size, size, sizeType), rows
    // from y = 0, so tile uniqueKeys read "10_abc_2_0".
    void CreateStageInfos();

    // Reads x and y back from the third and fourth "_"-separated fields of a tile's uniqueKey.
    // Throws std::out_of_range for fewer than four fields and std::invalid_argument for a field
    // that is not a decimal integer.
    static void GetXYPosWithUniqueKey(std::string_view uniqueKey, int& x, int& y);

    // The tile's block of mapSprite's texture, rows from the block's bottom up, each left to
    // right: the order a map is built from.
    std::vector<engine::Color> GetLogicColor(const StageInfo& stageInfo) const;
    // A new sprite over the tile's block of colorSprite's texture, pivot at its centre.
    std::shared_ptr<engine::Sprite> GetSpriteDivided(const StageInfo& stageInfo) const;

    std::shared_ptr<engine::Sprite> colorSprite;
    std::shared_ptr<engine::Sprite> mapSprite;
    // Holds no "_": tile positions are read back from the tile keys.
    std::string uniqueKey;
    int xCount = 0;
    int yCount = 0;
    StageInfo::SizeType sizeType = StageInfo::SizeType::Five;
    // [yCount][xCount]; empty until CreateStageInfos.
    std::vector<std::vector<StageInfo>> stageInfos;
};

}  // namespace Quillfen::Nonogram
