// A machine over states of type T (a type implementing IState), addressed by name. Every change
// is announced through the five events, each raised with the machine as sender; subscribe with
// Add and unsubscribe with Remove. The machine refers to its states and never owns them.
#pragma once

#include <string>

#include "engine/Event.h"
#include "framework/statemachine/IStateMachineBase.h"
#include "framework/statemachine/StateArgs.h"
#include "framework/statemachine/StateChangeEventArgs.h"
#include "framework/statemachine/StateEventArgs.h"

namespace Quillfen::StateMachine {

template <typename T>
class IStateMachine : public IStateMachineBase {
public:
    using StateChangeEvent = engine::Event<IStateMachine&, const StateChangeEventArgs<T>&>;
    using StateEvent = engine::Event<IStateMachine&, const StateEventArgs<T>&>;

    // The events are members rather than accessors so that listeners subscribe the same way
    // through the interface and through a concrete machine.
    StateChangeEvent OnStateChanged;
    StateEvent OnStateEntered;
    StateEvent OnStateExited;
    StateEvent OnStateRegisted;
    StateEvent OnStateUnRegisted;

    // The current state, or null.
    virtual T* CurrentState() const = 0;
    // Each of these throws std::out_of_range when `name` is not registered.
    virtual void Enter(const std::string& name, const StateArgs& args) = 0;
    virtual void Exit(const std::string& name, const StateArgs& args) = 0;
    virtual void ChangeState(const std::string& name, const StateArgs& enterArgs) = 0;
    // Calls state.Init(*this), then files the state under its Name(); throws
    // std::invalid_argument when that name is taken.
    virtual void RegisterState(T& state) = 0;
    virtual void UnRegisterState(T& state) = 0;
};

}  // namespace Quillfen::StateMachine
