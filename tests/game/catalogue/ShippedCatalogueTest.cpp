// The compiled content and the catalogue's reading of it agree: every stage that a floor lists
// has both pictures at its size, every masterpiece its two pictures, and the tutorial its 5 x 5
// picture, with nothing to warn about.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "game/catalogue/NonogramMgr.h"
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

}  // namespace
}  // namespace Quillfen::Palomir
