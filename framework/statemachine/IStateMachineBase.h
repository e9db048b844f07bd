// The untyped face of every state machine, as a state receives it in Init. A state that needs its
// machine dynamic_casts this to the machine type it expects and keeps null otherwise.
// Machines are neither copied nor moved, because their states keep references to them.
#pragma once

namespace Quillfen::StateMachine {

class IStateMachineBase {
public:
    IStateMachineBase(const IStateMachineBase&) = delete;
    IStateMachineBase& operator=(const IStateMachineBase&) = delete;
    virtual ~IStateMachineBase() = default;

protected:
    IStateMachineBase() = default;
};

}  // namespace Quillfen::StateMachine
