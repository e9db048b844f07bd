// The compiled content and the catalogue's reading of it agree: every stage that a floor lists
// has both pictures at its size, every masterpiece its two pictures, and the tutorial its 5 x 5
// picture, with nothing to warn about.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/selection/NormalStagePage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace Quillfen::Palomir {
namespace {

using Nonogram::StageInfo;

TEST(ShippedCatalogue, EveryListedPictureExistsAtItsStageSize) {
    testing_support::LogCapture log;
    testing_support::TempDataFolder data;
    engine::AssetStore::SetRoot({});
    engine::Engine engine;
    NonogramMgr& mgr = *NonogramMgr::Instance();

    int stages = 0;
    for (const FloorStageInfo* floor : {&mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo,
                                        &mgr.thirdFloorStageInfo, &mgr.fourthFloorStageInfo}) {
        EXPECT_FALSE(floor->key.empty());
        for (const std::string& uniqueKey : floor->stageInfosUniqueKeys) {
            SCOPED_TRACE(uniqueKey);
            int size = 0;
            std::string key =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
            StageInfo stage(key, size, size, static_cast<StageInfo::SizeType>(size));
            EXPECT_EQ(stage.uniqueKey, uniqueKey);
            EXPECT_EQ(mgr.GetNormalLogicColor(stage).size(), static_cast<size_t>(size * size));
            auto color = mgr.normalNonogramController->GetSprite(uniqueKey, true);
            ASSERT_NE(color, nullptr);
            EXPECT_EQ(color->GetTexture()->Width(), size);
            ++stages;
        }
    }
    EXPECT_GT(stages, 0);

    for (BigStageFloor& floor : mgr.bigNonogramController->bigStageFloors) {
        mgr.SetActiveBigStageFloor(&floor);
        for (const Nonogram::BigStageInfo& info : floor.bigStageInfos) {
            SCOPED_TRACE(info.uniqueKey);
            EXPECT_NE(info.colorSprite, nullptr);
            EXPECT_NE(info.mapSprite, nullptr);
        }
    }
    EXPECT_EQ(mgr.GetHowToColor().size(), 25u);
    for (const auto& line : log.lines)
        ADD_FAILURE() << line.text;
}

// A floor's stage selection shows 16 stages a page; every floor fills three pages or more, and
// its last page too.
TEST(ShippedCatalogue, EveryFloorFillsAtLeastThreeWholePages) {
    testing_support::TempDataFolder data;
    engine::AssetStore::SetRoot({});
    engine::Engine engine;
    NonogramMgr& mgr = *NonogramMgr::Instance();
    for (const FloorStageInfo* floor : {&mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo,
                                        &mgr.thirdFloorStageInfo, &mgr.fourthFloorStageInfo}) {
        SCOPED_TRACE(floor->key);
        const size_t count = floor->stageInfosUniqueKeys.size();
        const size_t page = NormalStagePage::BUTTON_VIEW_COUNT_IN_PAGE;
        EXPECT_GE(count, 3 * page);
        EXPECT_EQ(count % page, 0u);
    }
}

}  // namespace
}  // namespace Quillfen::Palomir
