// A way of marking the board, as a state of the ControllStateMachine. The state's own object is
// shown exactly while it is current, and that is what makes it live: its children are seen and
// its per-frame work runs only then. Its name is the name of its controllType ("Touch", "Pad").
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "framework/statemachine/IState.h"
#include "nonogram/controls/ControllStateMachine.h"

namespace Quillfen::Nonogram {

class ControllState : public engine::Behaviour, public StateMachine::IState {
public:
    using ControllType = ControllStateMachine::ControllType;

    ControllStateMachine* controllStateMachine = nullptr;
    ControllType controllType = ControllType::None;
    // The sound and the device's vibration that acknowledge a mark; the scene wires them to its
    // services. Empty: silent, still.
    std::function<void()> playButtonSound;
    std::function<void(int milliseconds)> vibrate;

    // Keeps the machine when it is a ControllStateMachine and hides the state's object.
    void Init(StateMachine::IStateMachineBase& stateMachine) override;
    std::string Name() const final;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;

    static const char* TypeName(ControllType type);

    // The board was fitted again and its cells have the game controller's new cell size.
    virtual void CellSizeChanged() {}

protected:
    // The button sound, and a 5 ms vibration when the player wants vibration.
    void PlayFeedback() const;
};

}  // namespace Quillfen::Nonogram
