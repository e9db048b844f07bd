#include "framework/popups/PopupAnimator.h"

#include <stdexcept>

namespace Quillfen::Popups {

void PopupAnimator::EnterWithAnimation(Popup::PopupMachine& machine, const std::string& popupID,
                                       std::shared_ptr<IPopupAnimation> animation,
                                       const StateMachine::StateArgs& args) {
    if (!animation) {
        throw std::invalid_argument("popup \"" + popupID + "\" was opened with no animation");
    }
    machine.Enter(popupID, args);
    Popup* popup = machine.GetStateInRegisteredStates(popupID);
    animation->Init(*popup);
    popup->SetAnimation(animation);
    animation->PlayForward();
}

void PopupAnimator::ExitWithAnimation(Popup::PopupMachine& machine, const std::string& popupID,
                                      const StateMachine::StateArgs& args) {
    Popup* popup = machine.GetStateInRegisteredStates(popupID);
    if (!machine.ContainsStateInActiveStates(popupID))
        return;
    IPopupAnimation* animation = popup->PopupAnimation();
    if (animation == nullptr) {
        machine.Exit(popupID, args);
        return;
    }
    // The listener goes once it has run: a later closing of the same popup must report its own
    // arguments, not these. It lives in the animation, which the popup owns, so the machine
    // that the popup is registered in is still there when it runs.
    auto id = std::make_shared<engine::Event<>::Id>();
    *id = animation->OnAnimationEnd.Add([&machine, popupID, args, animation, id] {
        animation->OnAnimationEnd.Remove(*id);
        machine.Exit(popupID, args);
    });
    animation->PlayBackward();
}

}  // namespace Quillfen::Popups
