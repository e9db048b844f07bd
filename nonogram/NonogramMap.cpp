/*
 * Turns a grid of cells or a picture into a solution and derives the clues of each column and row
 * from it. The factories fill a grid and pass it to the constructor, which checks its shape before
 * GenerateLogicGroups indexes it by width and height.
 */
#include "nonogram/NonogramMap.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quillfen::Nonogram {

namespace {

// The smallest positive float: any alpha above zero, whatever precision the picture has.
constexpr float MIN_ALPHA = std::numeric_limits<float>::denorm_min();

}  // namespace

NonogramMap::NonogramMap(int width_, int height_, std::vector<std::vector<bool>> mapData_)
    : width(width_), height(height_), mapData(std::move(mapData_)) {
    // The sign tests come first because a negative size cast to size_t becomes huge. An empty grid
    // of 0 x 0 passes.
    bool rectangular = width >= 0 && height >= 0 && mapData.size() == static_cast<size_t>(height);
    for (const auto& row : mapData)
        rectangular = rectangular && row.size() == static_cast<size_t>(width);
    if (!rectangular) {
        throw std::invalid_argument("NonogramMap: the solution is not " + std::to_string(height) +
                                    " rows of " + std::to_string(width) + " cells");
    }
    GenerateLogicGroups();
}

NonogramMap NonogramMap::CreateNonogramMapWidthColors(std::span<const engine::Color> colors,
                                                      int width, int height) {
    // The product is taken in size_t so that it does not overflow int. The sign tests must precede
    // it: -1 times -1 would wrap round to 1 and match a single pixel.
    if (width < 0 || height < 0 ||
        colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::invalid_argument("NonogramMap: " + std::to_string(colors.size()) +
                                    " pixels cannot make a stage of " + std::to_string(width) +
                                    " x " + std::to_string(height) + " cells");
    }
    std::vector<std::vector<bool>> mapData(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y) {
        // Pixels are stored row after row, so in a picture 5 wide cell (2, 1) is pixel 1 * 5 + 2 =
        // 7.
        for (int x = 0; x < width; ++x)
            mapData[y][x] = colors[y * width + x].a >= MIN_ALPHA;
    }
    return NonogramMap(width, height, std::move(mapData));
}

NonogramMap NonogramMap::CreateNonogramMapWidthTexture(const engine::Texture& texture) {
    int width = texture.Width();
    int height = texture.Height();
    std::vector<std::vector<bool>> mapData(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            mapData[y][x] = texture.GetPixel(x, y).a > MIN_ALPHA;
    }
    return NonogramMap(width, height, std::move(mapData));
}

void NonogramMap::GenerateLogicGroups() {
    verticalLogicGroups.clear();
    verticalLogicGroups.reserve(width);
    // Cells are stored by row, so a column has to be gathered first. One buffer serves all columns
    // because every entry is overwritten before it is read.
    std::vector<bool> column(height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            column[y] = mapData[y][x];
        verticalLogicGroups.emplace_back(LogicGroupModel::GenerateLogicsWithData(column));
    }
    horizontalLogicGroups.clear();
    horizontalLogicGroups.reserve(height);
    for (int y = 0; y < height; ++y)
        horizontalLogicGroups.emplace_back(LogicGroupModel::GenerateLogicsWithData(mapData[y]));
}

}  // namespace Quillfen::Nonogram
