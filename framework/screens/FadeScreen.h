// A screen that fades its group in when entered and out when exited. Input is blocked while a
// fade runs and comes back once the screen has faded in; the object is hidden once it has faded
// out. Each fade ends with its hook, which receives the arguments of the Enter or Exit that
// started it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/GameScreen.h"

namespace Quillfen::GameScreens {

class FadeScreen : public GameScreen {
public:
    // Left empty, the group on the screen's own object is taken at Init.
    engine::CanvasGroup* canvasGroup = nullptr;
    float fadeDuration = 0.25f;
    // One tween of the group's alpha to 1, made at Init, replayed forwards to fade in and
    // backwards to fade out; it dies with the screen's object.
    engine::TweenPtr canvasGroupTween;

    // Throws std::logic_error when there is no group to fade.
    void Init(StateMachine::IStateMachineBase& machine) override;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;

protected:
    virtual void OnEnterFadeComplete(const StateMachine::StateArgs& /*args*/) {}
    virtual void OnExitFadeComplete(const StateMachine::StateArgs& /*args*/) {}
};

}  // namespace Quillfen::GameScreens
