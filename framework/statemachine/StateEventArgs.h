// The record of an event about one state: entered, exited, registered or unregistered.
// `state` is not owned; it is the state the machine holds a reference to.
#pragma once

namespace Quillfen::StateMachine {

template <typename T>
struct StateEventArgs {
    explicit StateEventArgs(T* state) : state(state) {}

    T* state;
};

}  // namespace Quillfen::StateMachine
