// The untyped argument list that Enter and Exit hand to a state. Its meaning is agreed between
// the caller and the state; a state reads an element with std::any_cast and treats a missing or
// mistyped one as absent.
#pragma once

#include <any>
#include <vector>

namespace Quillfen::StateMachine {

using StateArgs = std::vector<std::any>;

}  // namespace Quillfen::StateMachine
