// A state addressed by name in a state machine. The machine calls Init once when the state is
// registered, then Enter and Exit as the state becomes active and stops being active.
// Name() is the registry key and must not change while the state is registered.
#pragma once

#include <string>

#include "framework/statemachine/IStateMachineBase.h"
#include "framework/statemachine/StateArgs.h"

namespace Quillfen::StateMachine {

class IState {
public:
    virtual ~IState() = default;

    // `stateMachine` is the registering machine; it outlives the registration.
    virtual void Init(IStateMachineBase& stateMachine) = 0;
    virtual std::string Name() const = 0;
    virtual void Enter(const StateArgs& args) = 0;
    virtual void Exit(const StateArgs& args) = 0;
};

}  // namespace Quillfen::StateMachine
