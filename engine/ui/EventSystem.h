// Sends pointer input to the topmost raycast target under each pointer.
#pragma once

#include <vector>

#include "engine/Input.h"

namespace engine {

class EventSystem {
public:
    void Process(const std::vector<PointerInput>& pointers);
    // Forgets pointers that are down, as when the application is paused.
    void Clear();
};

}  // namespace engine
