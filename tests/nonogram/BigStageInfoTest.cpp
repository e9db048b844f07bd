/*
 * Checks how a large picture is split into stages, on a 3 by 2 grid of tiles whose pixels carry
 * their own coordinates. The fixture fills in the fields and calls CreateStageInfos; a tile is
 * then found as stageInfos[row][column] and handed back to get its colours or its sprite. Tile
 * rows count from the top but pixel rows from the bottom, so a block starts at pixel row (yCount -
 * 1 - row) times the tile size. The last two tests only parse key text and need no picture.
 */
#include "nonogram/BigStageInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quillfen::Nonogram {
namespace {

// Every pixel of the picture tells where it is: red = x, green = y (in 1/255 steps).
std::shared_ptr<engine::Sprite> PositionPicture(int width, int height) {
    auto texture = engine::Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each coordinate must fit a byte, so positions are exact only up to 255.
            texture->SetPixel(
                x, y, engine::Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
        }
    }
    return engine::Sprite::Create(texture);
}

// Masterpiece "abc": 3 x 2 tiles of 10 x 10 cells, a 30 x 20 picture.
class BigStageInfoTest : public testing::Test {
protected:
    BigStageInfoTest() {
        big.uniqueKey = "abc";
        big.xCount = 3;
        big.yCount = 2;
        big.sizeType = StageInfo::SizeType::Ten;
        big.mapSprite = PositionPicture(30, 20);
        // A second texture with the same pixels as the map: only comparing texture pointers can
        // tell which of the two a sprite uses.
        big.colorSprite = PositionPicture(30, 20);
        big.CreateStageInfos();
    }

    BigStageInfo big;
};

TEST_F(BigStageInfoTest, TilesAreNamedByColumnThenRowCountedFromTheTop) {
    ASSERT_EQ(big.stageInfos.size(), 2u);
    for (int y = 0; y < 2; ++y) {
        ASSERT_EQ(big.stageInfos[y].size(), 3u);
        for (int x = 0; x < 3; ++x) {
            const StageInfo& tile = big.stageInfos[y][x];
            // The column comes first in the key but second in the index: stageInfos[1][2] is
            // "abc_2_1", with the unique key "10_abc_2_1".
            std::string key = "abc_" + std::to_string(x) + "_" + std::to_string(y);
            SCOPED_TRACE(key);
            EXPECT_EQ(tile.key, key);
            EXPECT_EQ(tile.uniqueKey, "10_" + key);
            EXPECT_EQ(tile.width, 10);
            EXPECT_EQ(tile.height, 10);
            EXPECT_EQ(tile.sizeType, StageInfo::SizeType::Ten);
        }
    }
}

TEST_F(BigStageInfoTest, CreatingTwiceDoesNotAddTiles) {
    // The fixture has already made the tiles once, so appending would give four rows here, or six
    // tiles in a row.
    big.CreateStageInfos();
    ASSERT_EQ(big.stageInfos.size(), 2u);
    EXPECT_EQ(big.stageInfos[1].size(), 3u);
}

TEST_F(BigStageInfoTest, LogicColorIsTheTileBlockBottomRowFirst) {
    struct Case {
        int tileX, tileY;
        int left, bottom;  // lower-left pixel of the block
    };
    // With two tile rows, row 0 starts at pixel row (2 - 1 - 0) * 10 = 10 and row 1 at 0; column 2
    // starts at pixel column 20.
    const Case cases[] = {
        {2, 0, 20, 10},  // top right
        {0, 0, 0, 10},   // top left
        {0, 1, 0, 0},    // bottom left
        {1, 1, 10, 0},
    };
    for (const Case& c : cases) {
        const StageInfo& tile = big.stageInfos[c.tileY][c.tileX];
        SCOPED_TRACE(tile.uniqueKey);
        std::vector<engine::Color> colors = big.GetLogicColor(tile);
        ASSERT_EQ(colors.size(), 100u);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Index 37 is x = 7, y = 3 within the block; for the top right tile it must read
                // red 27 and green 13. Converting back to bytes allows an exact comparison.
                engine::Color32 pixel = engine::Color32::From(colors[y * 10 + x]);
                ASSERT_EQ(pixel.r, c.left + x) << "block pixel " << x << ", " << y;
                ASSERT_EQ(pixel.g, c.bottom + y) << "block pixel " << x << ", " << y;
            }
        }
    }
}

TEST_F(BigStageInfoTest, SpriteDividedCoversTheTileBlockOfTheColourPicture) {
    auto sprite = big.GetSpriteDivided(big.stageInfos[0][2]);
    ASSERT_NE(sprite, nullptr);
    // The divided sprite is a view on the shared texture, not a copy of its pixels.
    EXPECT_EQ(sprite->GetTexture(), big.colorSprite->GetTexture());
    EXPECT_EQ(sprite->GetRect(), (engine::Rect{20, 10, 10, 10}));
    EXPECT_EQ(sprite->GetPivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(big.GetSpriteDivided(big.stageInfos[1][0])->GetRect(), (engine::Rect{0, 0, 10, 10}));
}

TEST(BigStageInfo, ReadsTheTilePositionBackFromItsKey) {
    struct Case {
        const char* uniqueKey;
        int x, y;
    };
    // Parts are counted from the front: the third is the column and the fourth the row, and
    // anything after them is ignored.
    const Case cases[] = {
        {"10_abc_2_0", 2, 0},
        {"5_m_0_7", 0, 7},
        {"20_owl_12_34", 12, 34},
        {"10_abc_1_2_extra", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueKey);
        // Starting at -1 keeps an output that was never written from passing as 0.
        int x = -1;
        int y = -1;
        BigStageInfo::GetXYPosWithUniqueKey(c.uniqueKey, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(BigStageInfo, RejectsKeysThatAreNotTileKeys) {
    int x = 0;
    int y = 0;
    // These have fewer than the four parts that a tile key needs.
    for (const char* key : {"10_abc", "10_abc_2", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(BigStageInfo::GetXYPosWithUniqueKey(key, x, y), std::out_of_range);
    }
    // Here the parts exist but one is not wholly a number. "0a" matters because std::stoi alone
    // would read it as 0.
    for (const char* key : {"10_abc_x_0", "10_abc_2_", "10_abc_2_0a", "10_abc__1"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(BigStageInfo::GetXYPosWithUniqueKey(key, x, y), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Quillfen::Nonogram
