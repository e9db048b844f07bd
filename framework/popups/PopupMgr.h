// The popup service as a program-wide singleton that also keeps its popups' drawing order: all
// popups sit under one holder, a newly registered popup is drawn behind the others, and the popup
// opened last is drawn above all. Its Init registers `popups` in array order, so configure them
// (and `popupHolder`) before the first read of Instance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/popups/IPopupAnimation.h"
#include "framework/popups/Popup.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen::Popups {

class PopupMgr : public MonoSingleton<PopupMgr> {
public:
    std::vector<Popup*> popups;
    // Left empty, the manager's own object holds the popups.
    engine::GameObject* popupHolder = nullptr;

    Popup::PopupMachine& StateMachine() { return machine; }

    void Init() override;

    // Hides the popup, moves it under the holder (keeping its place on screen) and behind the
    // holder's other children, and registers it.
    void RegisterState(Popup& popup);
    // Closes the popup when it is open (a callback popup reports null), then unregisters it.
    void UnRegisterState(Popup& popup);
    // See PopupAnimator; unknown ids throw std::out_of_range.
    void EnterWithAnimation(const std::string& popupID, std::shared_ptr<IPopupAnimation> animation,
                            const StateMachine::StateArgs& args = {});
    void ExitWithAnimation(const std::string& popupID, const StateMachine::StateArgs& args = {});
    // Closes the popup opened last through its Close(); false when none is open.
    bool CloseOpenedPopup();

private:
    void OnPopupEntered(const StateMachine::StateEventArgs<Popup>& e);

    Popup::PopupMachine machine;
};

}  // namespace Quillfen::Popups
