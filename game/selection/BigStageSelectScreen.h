// The screen "BigStageSelect": the masterpieces of the catalogue's active masterpiece floor, one
// to a page, each page exactly one screen wide. Entering it rebuilds the pages, so every tile
// shows the completion record and the progress store of that moment.
#pragma once

#include <optional>

#include "engine/RunLocal.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/screens/GameScreen.h"
#include "game/menu/FloorCaption.h"
#include "game/selection/BigStagePageController.h"

namespace Quillfen::Palomir {

class BigStageSelectScreen : public GameScreens::GameScreen {
public:
    static constexpr const char* SCREEN_ID = "BigStageSelect";

    // Both live as long as the screen.
    BigStagePageController* bigStagePageController = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    // Heads the screen with the floor's name ("Floor 2"); on the screen's tree.
    FloorCaption* floorCaption = nullptr;
    // The screen's width in layout units, measured on the first entry of the run.
    static inline engine::RunLocal<std::optional<float>> screenWidth;

    void Enter(const StateMachine::StateArgs& args) override;
};

}  // namespace Quillfen::Palomir
