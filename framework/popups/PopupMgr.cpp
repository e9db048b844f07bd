/*
 * Keeps one popup machine and reorders siblings as popups register and open. Init subscribes the
 * reordering handler before it registers the configured popups, so an entry raises its popup
 * whether it came through PopupAnimator or straight from the machine.
 */
#include "framework/popups/PopupMgr.h"

#include "framework/popups/PopupAnimator.h"

namespace Quillfen::Popups {

void PopupMgr::Init() {
    // Settled before the loop below, because RegisterState parents each popup to the holder.
    if (popupHolder == nullptr)
        popupHolder = gameObject();
    machine.OnStateEntered.Add(
        [this](StateMachine::IStateMachine<Popup>&, const StateMachine::StateEventArgs<Popup>& e) {
            OnPopupEntered(e);
        });
    for (Popup* popup : popups)
        RegisterState(*popup);
}

void PopupMgr::RegisterState(Popup& popup) {
    engine::GameObject* object = popup.gameObject();
    object->SetActive(false);
    object->SetParent(popupHolder, true);
    // Sibling order counts within the current parent, so this follows SetParent. Registering A, B
    // and C in turn leaves them as C, B, A.
    object->SetAsFirstSibling();
    machine.RegisterState(popup);
}

void PopupMgr::UnRegisterState(Popup& popup) {
    machine.UnRegisterState(popup);
}

void PopupMgr::EnterWithAnimation(const std::string& popupID,
                                  std::shared_ptr<IPopupAnimation> animation,
                                  const StateMachine::StateArgs& args) {
    PopupAnimator::EnterWithAnimation(machine, popupID, std::move(animation), args);
}

void PopupMgr::ExitWithAnimation(const std::string& popupID, const StateMachine::StateArgs& args) {
    PopupAnimator::ExitWithAnimation(machine, popupID, args);
}

bool PopupMgr::CloseOpenedPopup() {
    Popup* current = machine.CurrentState();
    if (current == nullptr)
        return false;
    // Goes through the popup's own Close, not a machine exit.
    current->Close();
    return true;
}

void PopupMgr::OnPopupEntered(const StateMachine::StateEventArgs<Popup>& e) {
    e.state->gameObject()->SetAsLastSibling();
}

}  // namespace Quillfen::Popups
