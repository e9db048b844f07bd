#include "game/selection/BigStageSelectScreen.h"

#include "engine/Log.h"
#include "framework/display/PortraitFrame.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/menu/FloorCaption.h"

namespace Quillfen::Palomir {

void BigStageSelectScreen::Enter(const StateMachine::StateArgs& args) {
    GameScreen::Enter(args);
    if (!screenWidth.Get()) {
        // The pages are as wide as the portrait frame, which on a wide screen is narrower than
        // the screen.
        screenWidth = PortraitFrame::ScreenFrameWidth(transform());
    }
    gridLayoutGroup->cellSize = {*screenWidth.Get(), gridLayoutGroup->cellSize.y};
    BigStageFloor* floor = NonogramMgr::Instance()->ActiveBigStageFloor();
    if (floor == nullptr) {
        engine::Log::Warning("BigStageSelect entered with no masterpiece floor chosen");
        return;
    }
    if (floorCaption != nullptr)
        floorCaption->SetFloor(floor->index + 1);
    bigStagePageController->SetUp(*floor);
}

}  // namespace Quillfen::Palomir
