/*
 * Drives both fades with a single reusable tween that Init builds, so Init must run before Enter
 * or Exit. Each of those sets the starting alpha, blocks input, installs its own end callback and
 * then picks the tween's direction.
 */
#include "framework/screens/FadeScreen.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Quillfen::GameScreens {

void FadeScreen::Init(StateMachine::IStateMachineBase& machine) {
    GameScreen::Init(machine);
    if (canvasGroup == nullptr)
        canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (canvasGroup == nullptr) {
        throw std::logic_error("fade screen \"" + id + "\" has no canvas group to fade");
    }
    canvasGroupTween = engine::UiTweens::Fade(*canvasGroup, 1, fadeDuration);
    // With auto-kill left on, the tween would be gone after the first fade-in and Exit could not
    // play it backwards.
    canvasGroupTween->SetAutoKill(false).SetLink(gameObject());
    canvasGroupTween->Pause();
}

void FadeScreen::Enter(const StateMachine::StateArgs& args) {
    GameScreen::Enter(args);
    // The base Enter has just shown the object, so alpha drops to 0 in the same call to avoid a
    // flash at full opacity.
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    // The arguments are captured by value because the fade outlasts this call.
    canvasGroupTween->OnComplete([this, args] {
        canvasGroup->blocksRaycasts = true;
        OnEnterFadeComplete(args);
    });
    canvasGroupTween->PlayForward();
}

// The base Exit is not called: the object is hidden only once the fade has run back.
void FadeScreen::Exit(const StateMachine::StateArgs& args) {
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = false;
    canvasGroupTween->OnRewind([this, args] {
        gameObject()->SetActive(false);
        OnExitFadeComplete(args);
    });
    canvasGroupTween->PlayBackwards();
}

}  // namespace Quillfen::GameScreens
