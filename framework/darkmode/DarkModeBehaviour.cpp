#include "framework/darkmode/DarkModeBehaviour.h"

#include "framework/darkmode/DarkMode.h"

namespace Quillfen {

void DarkModeBehaviour::OnEnable() {
    const bool now = DarkMode::UseDarkMode();
    if (!darkMode.has_value() || *darkMode != now)
        DarkModeChanged(now);
    listener = DarkMode::DrakModeChangeAction.Add([this](bool value) { DarkModeChanged(value); });
}

void DarkModeBehaviour::OnDisable() {
    DarkMode::DrakModeChangeAction.Remove(listener);
}

}  // namespace Quillfen
