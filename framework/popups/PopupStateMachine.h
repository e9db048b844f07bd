// The popups of one scene: a MultiStateMachine<Popup> over the configured `popups`, registered
// when the component is created, in array order. Several popups may be open at once; the one
// opened last is `stateMachine.CurrentState()`, which the back key closes. A scene built in code
// passes its popups to the constructor, or fills `popups` on an inactive object before activating
// it. The popups outlive the component's use of them, and the component outlives its popups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "framework/popups/IPopupAnimation.h"
#include "framework/popups/Popup.h"

namespace Quillfen::Popups {

class PopupStateMachine : public engine::Behaviour {
public:
    PopupStateMachine() = default;
    explicit PopupStateMachine(std::vector<Popup*> popups) : popups(std::move(popups)) {}

    Popup::PopupMachine stateMachine;
    std::vector<Popup*> popups;

    // Each of these throws std::out_of_range for an id that is not registered.
    // Opening an open popup does nothing.
    void Enter(const std::string& popupID, const StateMachine::StateArgs& args = {});
    // See PopupAnimator.
    void EnterWithAnimation(const std::string& popupID, std::shared_ptr<IPopupAnimation> animation,
                            const StateMachine::StateArgs& args = {});
    void ExitWithAnimation(const std::string& popupID, const StateMachine::StateArgs& args = {});

protected:
    void Awake() override;
};

}  // namespace Quillfen::Popups
