// The base of the components that give one element its light or dark look. While active they
// follow DarkMode's broadcast; when they become active they catch up with the switch, but only
// when it differs from the look they applied last, so an element shown again after the switch
// went there and back does no work.
//
// Set a component's fields before its object becomes active (scenes build such objects
// inactive): the first look is applied on activation. A derived component that overrides
// OnEnable or OnDisable calls the base first.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "framework/darkmode/IDarkModeChangeable.h"

namespace Quillfen {

class DarkModeBehaviour : public engine::Behaviour, public IDarkModeChangeable {
protected:
    void OnEnable() override;
    void OnDisable() override;

    // The look last applied; empty until the first.
    std::optional<bool> darkMode;

private:
    engine::Event<bool>::Id subscription = 0;
};

}  // namespace Quillfen
