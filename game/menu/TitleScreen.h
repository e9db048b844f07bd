// The title screen, "Title": shown only while it slides out to the left and the lobby slides in
// from the right, which starts as soon as it is entered. The menu enters it once per run.
#pragma once

#include "framework/screens/GameScreen.h"
#include "framework/screens/GameScreenTransition.h"

namespace Quillfen::Palomir {

class TitleScreen : public GameScreens::GameScreen {
public:
    static constexpr float SLIDE_SECONDS = 0.7f;

    // Outlives the screen's use of it.
    GameScreens::GameScreenTransition* gameScreenTransition = nullptr;

    void Enter(const StateMachine::StateArgs& args) override;
};

}  // namespace Quillfen::Palomir
