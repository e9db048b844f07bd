// A machine with several active states at once, kept in order of entry; the one entered last
// and still active is current. ChangeState replaces only that one; the states below it stay
// active. The inherited `currentState` is not used.
#pragma once

#include <algorithm>
#include <list>
#include <string>

#include "framework/statemachine/StateMachine.h"

namespace Quillfen::StateMachine {

template <typename T>
class MultiStateMachine : public StateMachine<T> {
public:
    MultiStateMachine() = default;

    T* CurrentState() const override {
        return activeStates.empty() ? nullptr : activeStates.back();
    }

    // The state is listed as active before its Enter runs. Entering an active state does nothing.
    void Enter(const std::string& name, const StateArgs& args) override {
        T* state = this->GetStateInRegisteredStates(name);
        if (IsActive(state))
            return;
        activeStates.push_back(state);
        state->Enter(args);
        this->InvokeStateEntered(StateEventArgs<T>(state));
    }

    // The state leaves the list, wherever it stands, before its Exit runs. Exiting a state that
    // is not active does nothing.
    void Exit(const std::string& name, const StateArgs& args) override {
        T* state = this->GetStateInRegisteredStates(name);
        auto it = std::find(activeStates.begin(), activeStates.end(), state);
        if (it == activeStates.end())
            return;
        activeStates.erase(it);
        state->Exit(args);
        this->InvokeStateExited(StateEventArgs<T>(state));
    }

    // Changing to a state that is active below the current one exits the current one and enters
    // nothing, so OnStateEntered is not raised. When `name` is not registered the previous top
    // state stays exited and OnStateChanged is not raised.
    void ChangeState(const std::string& name, const StateArgs& enterArgs) override {
        T* prev = nullptr;
        if (!activeStates.empty()) {
            prev = this->CurrentState();
            this->Exit(prev->Name(), {});
        }
        this->Enter(name, enterArgs);
        T* next = this->CurrentState();
        this->InvokeStateChanged(StateChangeEventArgs<T>(prev, next));
    }

    // Throws std::out_of_range when `name` is not registered.
    bool ContainsStateInActiveStates(const std::string& name) const {
        return IsActive(this->GetStateInRegisteredStates(name));
    }

protected:
    std::list<T*> activeStates;

private:
    bool IsActive(T* state) const {
        return std::find(activeStates.begin(), activeStates.end(), state) != activeStates.end();
    }
};

}  // namespace Quillfen::StateMachine
