// The record of one ChangeState: the state that was current before and the one current after.
// Either may be null (nothing was current, or nothing became current). Neither is owned.
#pragma once

namespace Quillfen::StateMachine {

template <typename T>
struct StateChangeEventArgs {
    StateChangeEventArgs(T* prevState, T* nextState) : prevState(prevState), nextState(nextState) {}

    T* prevState;
    T* nextState;
};

}  // namespace Quillfen::StateMachine
