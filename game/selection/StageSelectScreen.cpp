#include "game/selection/StageSelectScreen.h"

#include "engine/Log.h"
#include "framework/display/PortraitFrame.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/menu/FloorCaption.h"

namespace Quillfen::Palomir {

namespace {

// 1 to 4 by the floor's place in the hall, 0 for a floor the hall does not hold.
int FloorNumber(const FloorStageInfo& floor) {
    NonogramMgr& mgr = *NonogramMgr::Instance();
    const FloorStageInfo* floors[] = {&mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo,
                                      &mgr.thirdFloorStageInfo, &mgr.fourthFloorStageInfo};
    for (int i = 0; i < 4; ++i) {
        // Floors match by address, so a copy of a floor gives 0.
        if (floors[i] == &floor)
            return i + 1;
    }
    return 0;
}

}  // namespace

void StageSelectScreen::Enter(const StateMachine::StateArgs& args) {
    GameScreen::Enter(args);
    if (!screenWidth.Get()) {
        // The pages are as wide as the portrait frame, which on a wide screen is narrower than
        // the screen.
        screenWidth = PortraitFrame::ScreenFrameWidth(transform());
    }
    gridLayoutGroup->cellSize = {*screenWidth.Get(), gridLayoutGroup->cellSize.y};
    const FloorStageInfo* floor = NonogramMgr::Instance()->ActiveFloorStageInfo();
    if (floor == nullptr) {
        engine::Log::Warning("NormalStageSelect entered with no floor chosen");
        return;
    }
    if (floorCaption != nullptr)
        floorCaption->SetFloor(FloorNumber(*floor));
    normalStageButtonController->SetUp(*floor);
}

}  // namespace Quillfen::Palomir
