// The names of the engine's keys as the driver reads them: the KeyCode enumerator's own name
// ("Escape", "A", "Alpha1", "LeftArrow", "F5"), matched without regard to case.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Input.h"

namespace engine {

class KeyNames {
public:
    // Nothing for a name that is no key; "None" and "Count" are not keys.
    static std::optional<KeyCode> Parse(std::string_view name);
};

}  // namespace engine
