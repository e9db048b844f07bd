// The machine that keeps at most one way of marking the board current: touch or pad. The game
// controller makes it and registers its control states in the scene's order.
#pragma once

#include "framework/statemachine/StateMachine.h"

namespace Quillfen::Nonogram {

class ControllState;

class ControllStateMachine : public StateMachine::StateMachine<ControllState> {
public:
    // Only Touch and Pad have states; the state's name is the enumerator's name.
    enum class ControllType : int { None = 0, Touch = 1, Zoom = 2, Move = 3, Pad = 4 };

    ControllStateMachine() = default;
};

}  // namespace Quillfen::Nonogram
