/*
 * Branches on whether the popup is among the machine's active states: a plain Enter passes the
 * arguments on without animation, otherwise EnterWithAnimation gets a ScaleTweenPopupAnimation
 * made for that call.
 */
#include "game/ui/PopupOpener.h"

#include <memory>

#include "framework/popups/PopupAnimator.h"
#include "framework/popups/ScaleTweenPopupAnimation.h"

namespace Quillfen::Palomir {

void PopupOpener::Open(Popups::Popup::PopupMachine& machine, const std::string& popupID,
                       const StateMachine::StateArgs& args) {
    if (machine.ContainsStateInActiveStates(popupID)) {
        machine.Enter(popupID, args);
        return;
    }
    Popups::PopupAnimator::EnterWithAnimation(
        machine, popupID, std::make_shared<Popups::ScaleTweenPopupAnimation>(), args);
}

}  // namespace Quillfen::Palomir
