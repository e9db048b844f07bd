/*
 * Pins down when BigStagePage::ValidMapCheck accepts a tile: enough of its pixels in the
 * masterpiece's picture must be nearly opaque. TwoTiles builds a picture in memory and cuts it
 * into stage infos, and each test asks about one tile of it.
 */
#include "game/selection/BigStagePage.h"

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "tests/support/LogCapture.h"

namespace Quillfen::Palomir {
namespace {

using Nonogram::BigStageInfo;
using Nonogram::StageInfo;

// A masterpiece of 2 x 1 tiles of 10 x 10 whose right tile has `count` pixels of the given alpha
// and whose left tile is empty.
BigStageInfo TwoTiles(int count, uint8_t alpha) {
    BigStageInfo big;
    big.uniqueKey = "pair";
    big.xCount = 2;
    big.yCount = 1;
    big.sizeType = StageInfo::SizeType::Ten;
    auto texture = engine::Texture::Create(20, 10);
    // Fills the right tile row by row from its left edge: i = 33 lands on (13, 3). A count above
    // 100 would run past the tile's ten rows.
    for (int i = 0; i < count; ++i)
        texture->SetPixel(10 + i % 10, i / 10, engine::Color32{0, 0, 0, alpha});
    big.mapSprite = engine::Sprite::Create(texture);
    big.CreateStageInfos();
    return big;
}

TEST(BigStagePageValidMapCheck, ATileNeedsMoreThanAThirdOfItsPixelsNearlyOpaque) {
    // A tile has 100 pixels and a third of that is 33.3, so 34 pass and 33 do not.
    struct Case {
        int count;
        uint8_t alpha;
        bool valid;
    } cases[] = {
        {34, 255, true},
        {33, 255, false},
        {100, 255, true},
        {0, 255, false},
        // 230 / 255 is just above 0.9, 229 / 255 just below.
        {34, 230, true},
        {34, 229, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " pixels of alpha " << int(c.alpha));
        BigStageInfo big = TwoTiles(c.count, c.alpha);
        EXPECT_EQ(BigStagePage::ValidMapCheck(big, big.stageInfos[0][1]), c.valid);
        EXPECT_FALSE(BigStagePage::ValidMapCheck(big, big.stageInfos[0][0]));
    }
}

TEST(BigStagePageValidMapCheck, AMasterpieceWithoutItsPictureHasNoValidTile) {
    testing_support::LogCapture log;
    BigStageInfo big = TwoTiles(100, 255);
    big.mapSprite = nullptr;
    EXPECT_FALSE(BigStagePage::ValidMapCheck(big, big.stageInfos[0][1]));
    EXPECT_TRUE(log.Contains("\"pair\" has no solution picture"));

    // A stage that is not one of the masterpiece's own tiles is refused too, with the second
    // warning.
    EXPECT_FALSE(BigStagePage::ValidMapCheck(TwoTiles(100, 255),
                                             StageInfo("pair", 10, 10, StageInfo::SizeType::Ten)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Quillfen::Palomir
