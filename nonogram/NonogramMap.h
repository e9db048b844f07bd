// The solution of one stage and its clues. mapData[y][x] is cell (x, y), row 0 at the bottom;
// verticalLogicGroups[x] are the clues of column x, horizontalLogicGroups[y] those of row y.
// A map is built whole and never changed afterwards.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "nonogram/LogicGroupModel.h"

namespace Quillfen::Nonogram {

class NonogramMap {
public:
    // Throws std::invalid_argument unless mapData holds height rows of width cells.
    NonogramMap(int width, int height, std::vector<std::vector<bool>> mapData);

    // The map of a stage picture given as its pixels, bottom row first: a cell belongs to the
    // solution when its pixel's alpha is not zero; colour plays no part. Throws
    // std::invalid_argument unless there are exactly width * height pixels.
    static NonogramMap CreateNonogramMapWidthColors(std::span<const engine::Color> colors,
                                                    int width, int height);
    // The same rule over every pixel of a texture, at the texture's size.
    static NonogramMap CreateNonogramMapWidthTexture(const engine::Texture& texture);

    int width;
    int height;
    std::vector<std::vector<bool>> mapData;
    std::vector<LogicGroupModel> verticalLogicGroups;
    std::vector<LogicGroupModel> horizontalLogicGroups;

private:
    void GenerateLogicGroups();
};

}  // namespace Quillfen::Nonogram
