/*
 * Catches up with the switch on activation, then follows its broadcasts until disabled.
 */
#include "framework/darkmode/DarkModeBehaviour.h"

#include "framework/darkmode/DarkMode.h"

namespace Quillfen {

void DarkModeBehaviour::OnEnable() {
    const bool now = DarkMode::UseDarkMode();
    // An empty `darkMode` differs from both values, so the first activation applies a look.
    if (darkMode != now)
        DarkModeChanged(now);
    subscription =
        DarkMode::DrakModeChangeAction.Add([this](bool value) { DarkModeChanged(value); });
}

void DarkModeBehaviour::OnDisable() {
    DarkMode::DrakModeChangeAction.Remove(subscription);
    subscription = 0;
}

}  // namespace Quillfen
