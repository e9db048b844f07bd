/*
 * Exposes a scene's popup machine: Awake registers the configured popups, which are then opened
 * and closed by id, either straight on the machine or through PopupAnimator. Awake has to run
 * first, since an id is unknown until its popup is registered.
 */
#include "framework/popups/PopupStateMachine.h"

#include "framework/popups/PopupAnimator.h"

namespace Quillfen::Popups {

void PopupStateMachine::Awake() {
    // Registers only; unlike PopupMgr, this loop neither hides nor reparents the popups.
    for (Popup* popup : popups)
        stateMachine.RegisterState(*popup);
}

void PopupStateMachine::Enter(const std::string& popupID, const StateMachine::StateArgs& args) {
    stateMachine.Enter(popupID, args);
}

void PopupStateMachine::EnterWithAnimation(const std::string& popupID,
                                           std::shared_ptr<IPopupAnimation> animation,
                                           const StateMachine::StateArgs& args) {
    PopupAnimator::EnterWithAnimation(stateMachine, popupID, std::move(animation), args);
}

void PopupStateMachine::ExitWithAnimation(const std::string& popupID,
                                          const StateMachine::StateArgs& args) {
    PopupAnimator::ExitWithAnimation(stateMachine, popupID, args);
}

}  // namespace Quillfen::Popups
