// A machine with at most one current state, and the registry that every machine shares.
// Enter replaces the current state without exiting it; ChangeState exits the current state with
// an empty argument list first. Derived machines only: the constructor is protected.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "framework/statemachine/IState.h"
#include "framework/statemachine/IStateMachine.h"

namespace Quillfen::StateMachine {

template <typename T>
class StateMachine : public IStateMachine<T> {
public:
    // The registered state with that name; throws std::out_of_range naming it otherwise.
    T* GetStateInRegisteredStates(const std::string& name) const {
        auto it = registeredStates.find(name);
        if (it == registeredStates.end()) {
            throw std::out_of_range("state \"" + name +
                                    "\" is not registered in the state machine");
        }
        return it->second;
    }

    T* CurrentState() const override { return currentState; }

    // Entering the current state does nothing and raises nothing.
    void Enter(const std::string& name, const StateArgs& args) override {
        T* state = GetStateInRegisteredStates(name);
        if (state == currentState)
            return;
        state->Enter(args);
        currentState = state;
        InvokeStateEntered(StateEventArgs<T>(state));
    }

    // Exiting a state that is not current does nothing.
    void Exit(const std::string& name, const StateArgs& args) override {
        T* state = GetStateInRegisteredStates(name);
        if (state != currentState)
            return;
        state->Exit(args);
        currentState = nullptr;
        InvokeStateExited(StateEventArgs<T>(state));
    }

    // Changing to the current state exits and enters it again. When `name` is not registered the
    // previous state stays exited and OnStateChanged is not raised.
    void ChangeState(const std::string& name, const StateArgs& enterArgs) override {
        T* prev = currentState;
        if (prev != nullptr)
            this->Exit(prev->Name(), {});
        this->Enter(name, enterArgs);
        T* next = this->CurrentState();
        InvokeStateChanged(StateChangeEventArgs<T>(prev, next));
    }

    // Init runs before the name is checked, so a rejected duplicate has been initialised; the
    // registry keeps the first state of that name and nothing is raised.
    void RegisterState(T& state) override {
        static_assert(std::is_base_of_v<IState, T>, "states must implement IState");
        state.Init(*this);
        std::string name = state.Name();
        if (!registeredStates.try_emplace(name, &state).second) {
            throw std::invalid_argument("a state named \"" + name +
                                        "\" is already registered in the state machine");
        }
        InvokeStateRegisted(StateEventArgs<T>(&state));
    }

    // A state that is active is exited first, with an empty argument list, so that the machine
    // never keeps a state it can no longer look up by name and the next ChangeState works.
    // OnStateUnRegisted is raised even when the state was not registered. Only this very state
    // is removed: a different state filed under the same name (say, after this one was refused
    // as a duplicate) stays registered.
    void UnRegisterState(T& state) override {
        const std::string name = state.Name();
        if (IsRegistered(name, state)) {
            this->Exit(name, {});
            // Exit ran the state's and the listeners' code, which may have changed the registry.
            if (IsRegistered(name, state))
                registeredStates.erase(name);
        }
        InvokeStateUnRegisted(StateEventArgs<T>(&state));
    }

protected:
    StateMachine() = default;

    void InvokeStateChanged(const StateChangeEventArgs<T>& e) {
        this->OnStateChanged.Invoke(*this, e);
    }
    void InvokeStateEntered(const StateEventArgs<T>& e) { this->OnStateEntered.Invoke(*this, e); }
    void InvokeStateExited(const StateEventArgs<T>& e) { this->OnStateExited.Invoke(*this, e); }
    void InvokeStateRegisted(const StateEventArgs<T>& e) { this->OnStateRegisted.Invoke(*this, e); }
    void InvokeStateUnRegisted(const StateEventArgs<T>& e) {
        this->OnStateUnRegisted.Invoke(*this, e);
    }

    std::unordered_map<std::string, T*> registeredStates;
    T* currentState = nullptr;

private:
    bool IsRegistered(const std::string& name, const T& state) const {
        auto it = registeredStates.find(name);
        return it != registeredStates.end() && it->second == &state;
    }
};

}  // namespace Quillfen::StateMachine
