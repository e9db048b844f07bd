// The base of every popup: a dialog object of a scene, a state of a MultiStateMachine<Popup>
// addressed by `popupID`. Entering shows the popup's object and exiting hides it; several popups
// may be open at once and the one opened last is on top. Build the popup's object hidden:
// registration does not hide it. Set `popupID` and `content` before registering.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "framework/popups/IPopupAnimation.h"
#include "framework/statemachine/IState.h"
#include "framework/statemachine/MultiStateMachine.h"

namespace Quillfen::Popups {

class Popup : public engine::Behaviour, public StateMachine::IState {
public:
    using PopupMachine = StateMachine::MultiStateMachine<Popup>;

    std::string popupID;
    // The visible panel, which the opening and closing animations move or scale. It belongs to
    // the popup's object tree.
    engine::RectTransform* content = nullptr;
    // The machine that registered the popup; null before registration, or when the registering
    // machine is not a MultiStateMachine<Popup>.
    PopupMachine* stateMachine = nullptr;

    // Between Enter and Exit.
    bool IsShowing() const { return isShowing; }
    // The animation of the last animated opening, or null.
    IPopupAnimation* PopupAnimation() const { return popupAnimation.get(); }

    std::string Name() const override { return popupID; }
    void Init(StateMachine::IStateMachineBase& machine) override;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;
    // Asks the machine to exit this popup with no arguments, so a callback popup reports no
    // result. Close buttons and the back key call it.
    virtual void Close();
    // Disposes the current animation, if any, and keeps the new one; the animation it already
    // keeps is left as it is.
    virtual void SetAnimation(std::shared_ptr<IPopupAnimation> animation);

    ~Popup() override;

private:
    bool isShowing = false;
    std::shared_ptr<IPopupAnimation> popupAnimation;
};

}  // namespace Quillfen::Popups
