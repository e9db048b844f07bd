/*
 * Checks that a picture becomes a map with its cells the right way up and its clues in place,
 * whether it comes as a texture, as a flat list of pixels or as rows of bools. Pictures are
 * written as text with the top row first, while textures and mapData count y from the bottom;
 * Picture and Cells each turn the rows over, so a picture that goes through both comes back as
 * written. Data whose size does not fit the stated width and height must be refused with an
 * exception.
 */
#include "nonogram/NonogramMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillfen::Nonogram {
namespace {

using Clues = std::vector<std::pair<int, int>>;  // (value, startIndex)

Clues ToClues(const LogicGroupModel& group) {
    Clues clues;
    for (const Logic& logic : group.logics)
        clues.emplace_back(logic.value, logic.startIndex);
    return clues;
}

// A picture drawn as text the way it looks, top row first: '#' opaque black, '.' transparent.
engine::Texture Picture(const std::vector<std::string>& rows) {
    int height = static_cast<int>(rows.size());
    // The width comes from the first row, so there must be at least one row and all must be
    // equally long.
    int width = static_cast<int>(rows[0].size());
    engine::Texture texture(width, height);
    for (int line = 0; line < height; ++line) {
        int y = height - 1 - line;
        for (int x = 0; x < width; ++x) {
            if (rows[line][x] == '#')
                texture.SetPixel(x, y, engine::Color::Black());
        }
    }
    return texture;
}

// Draws the map back as text, top row first, undoing the turn that Picture makes. The tests can
// then compare it with the very rows they started from.
std::vector<std::string> Cells(const NonogramMap& map) {
    std::vector<std::string> rows;
    for (int y = map.height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < map.width; ++x)
            row += map.mapData[y][x] ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(NonogramMap, LowerLeftPixelIsCellZeroZero) {
    engine::Texture texture = Picture({
        ".....",
        ".....",
        ".....",
        ".....",
        "#....",
    });
    // A single cell in the lower left corner tells a map that is upside down or mirrored from a
    // correct one, for both ways of making it.
    for (bool fromTexture : {false, true}) {
        SCOPED_TRACE(fromTexture ? "from the texture" : "from its pixels");
        NonogramMap map =
            fromTexture ? NonogramMap::CreateNonogramMapWidthTexture(texture)
                        : NonogramMap::CreateNonogramMapWidthColors(texture.GetPixels(), 5, 5);
        // The sizes are asserted first because the loops below index mapData by them.
        ASSERT_EQ(map.width, 5);
        ASSERT_EQ(map.height, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(map.mapData[y][x], x == 0 && y == 0) << "cell " << x << ", " << y;
        }
    }
}

TEST(NonogramMap, OnlyAlphaDecidesASolutionCell) {
    engine::Texture texture(4, 1);
    // An alpha of 1 out of 255 is already enough for a filled cell, while full red with alpha 0 is
    // not. White and black count alike.
    texture.SetPixel(0, 0, engine::Color32{0, 0, 0, 1});
    texture.SetPixel(1, 0, engine::Color32{255, 0, 0, 0});
    texture.SetPixel(2, 0, engine::Color32{255, 255, 255, 255});
    texture.SetPixel(3, 0, engine::Color32{0, 0, 0, 0});
    const std::vector<bool> expected = {true, false, true, false};
    EXPECT_EQ(NonogramMap::CreateNonogramMapWidthTexture(texture).mapData[0], expected);
    EXPECT_EQ(NonogramMap::CreateNonogramMapWidthColors(texture.GetPixels(), 4, 1).mapData[0],
              expected);
}

// With 3 columns and 4 rows, swapped axes cannot go unnoticed as they might in a square, and the
// picture differs from its own reflection.
TEST(NonogramMap, KeepsANonSquarePictureTheRightWayUp) {
    const std::vector<std::string> rows = {
        "#..",
        ".#.",
        "..#",
        "##.",
    };
    engine::Texture texture = Picture(rows);
    EXPECT_EQ(Cells(NonogramMap::CreateNonogramMapWidthTexture(texture)), rows);
    NonogramMap map = NonogramMap::CreateNonogramMapWidthColors(texture.GetPixels(), 3, 4);
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 4);
    EXPECT_EQ(Cells(map), rows);
}

TEST(NonogramMap, CarriesTheCluesOfEveryRowAndColumn) {
    NonogramMap map = NonogramMap::CreateNonogramMapWidthTexture(Picture({
        "#..#.",
        ".....",
        ".....",
        "###.#",
        "##.##",
    }));
    ASSERT_EQ(map.horizontalLogicGroups.size(), 5u);
    ASSERT_EQ(map.verticalLogicGroups.size(), 5u);
    // Listed from y = 0, the bottom text row "##.##", which gives runs of 2 at cells 0 and 3.
    const Clues rows[] = {
        {{2, 0}, {2, 3}}, {{3, 0}, {1, 4}}, {}, {}, {{1, 0}, {1, 3}},
    };
    for (int y = 0; y < 5; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(ToClues(map.horizontalLogicGroups[y]), rows[y]);
    }
    // Columns read from the bottom up.
    const Clues columns[] = {
        {{2, 0}, {1, 4}}, {{2, 0}}, {{1, 1}}, {{1, 0}, {1, 4}}, {{2, 0}},
    };
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(ToClues(map.verticalLogicGroups[x]), columns[x]);
    }
}

TEST(NonogramMap, ConstructorMakesTheClues) {
    std::vector<std::vector<bool>> data(5, std::vector<bool>(4, false));
    // The outer index is y and the inner one x. Column 3 is filled at y = 0, 1 and 4, which makes
    // a run of 2 at 0 and a run of 1 at 4.
    data[0][3] = data[1][3] = data[4][3] = true;
    NonogramMap map(4, 5, data);
    EXPECT_EQ(ToClues(map.verticalLogicGroups[3]), (Clues{{2, 0}, {1, 4}}));
    EXPECT_EQ(ToClues(map.horizontalLogicGroups[4]), (Clues{{1, 3}}));
    EXPECT_EQ(ToClues(map.horizontalLogicGroups[2]), Clues{});
}

TEST(NonogramMap, RefusesDataOfAnotherSize) {
    // The number of rows is right and only the second row is short, so checking the first row
    // alone would not be enough.
    std::vector<std::vector<bool>> ragged = {std::vector<bool>(3), std::vector<bool>(2)};
    EXPECT_THROW(NonogramMap(3, 2, ragged), std::invalid_argument);
    // Here the rows have the right width, but there are two of them for a height of 3.
    EXPECT_THROW(NonogramMap(3, 3, std::vector<std::vector<bool>>(2, std::vector<bool>(3))),
                 std::invalid_argument);
    // One pixel fewer than the 25 that 5 x 5 needs.
    std::vector<engine::Color> pixels(24);
    EXPECT_THROW(NonogramMap::CreateNonogramMapWidthColors(pixels, 5, 5), std::invalid_argument);
}

}  // namespace
}  // namespace Quillfen::Nonogram
