/*
 * Stores the switch before broadcasting, so listeners that read it see the new value.
 */
#include "framework/darkmode/DarkMode.h"

namespace Quillfen {

void DarkMode::SetUseDarkMode(bool value) {
    useDarkMode = value;
    DrakModeChangeAction.Invoke(value);
}

}  // namespace Quillfen
