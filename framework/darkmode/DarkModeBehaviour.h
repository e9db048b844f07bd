// The base of components that swap one element's look with the dark-mode switch. While active
// they follow every broadcast; when they become active they catch up, but only if the switch
// differs from the look they applied last, so showing an element again redoes no work.
// A derived DarkModeChanged records the mode it applied in `darkMode`.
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

    // The mode last applied; empty until the first application.
    std::optional<bool> darkMode;

private:
    engine::Event<bool>::Id listener = 0;
};

}  // namespace Quillfen
