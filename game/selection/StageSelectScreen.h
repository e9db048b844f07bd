// The screen "NormalStageSelect": the stages of the catalogue's active normal floor, on pages
// exactly one screen wide. Entering it rebuilds the pages, so every button shows the completion
// record and the progress store of that moment.
#pragma once

#include <optional>

#include "engine/RunLocal.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/screens/GameScreen.h"
#include "game/menu/FloorCaption.h"
#include "game/selection/NormalStageButtonController.h"

namespace Quillfen::Palomir {

class StageSelectScreen : public GameScreens::GameScreen {
public:
    // Both live as long as the screen.
    NormalStageButtonController* normalStageButtonController = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    // Names the floor shown ("Floor 2"); may be null.
    FloorCaption* floorCaption = nullptr;
    // The screen's width in layout units, measured on the first entry of the run.
    static inline engine::RunLocal<std::optional<float>> screenWidth;

    void Enter(const StateMachine::StateArgs& args) override;
};

}  // namespace Quillfen::Palomir
