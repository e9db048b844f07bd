#include "framework/popups/Popup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen::Popups {

void Popup::Init(StateMachine::IStateMachineBase& machine) {
    stateMachine = dynamic_cast<PopupMachine*>(&machine);
}

void Popup::Enter(const StateMachine::StateArgs&) {
    // Set before the activation, so code that runs during it already sees IsShowing() true.
    isShowing = true;
    gameObject()->SetActive(true);
}

void Popup::Exit(const StateMachine::StateArgs&) {
    isShowing = false;
    gameObject()->SetActive(false);
}

void Popup::Close() {
    if (stateMachine == nullptr) {
        engine::Log::Warning("popup \"" + popupID + "\" is not registered; Close does nothing");
        return;
    }
    stateMachine->Exit(popupID, {});
}

void Popup::SetAnimation(std::shared_ptr<IPopupAnimation> animation) {
    // Disposing the animation that the popup keeps would kill the very tweens about to play.
    if (animation == popupAnimation)
        return;
    if (popupAnimation)
        popupAnimation->Dispose();
    popupAnimation = std::move(animation);
}

// The animation's tweens call back into it; they must stop with the popup.
Popup::~Popup() {
    if (popupAnimation)
        popupAnimation->Dispose();
}

}  // namespace Quillfen::Popups
