/*
 * Stores the switch before broadcasting, so listeners that read it see the new value.
 */
#include "framework/darkmode/DarkMode.h"

#include "engine/Engine.h"

namespace Quillfen {

void DarkMode::SetUseDarkMode(bool value) {
    TrackRun();
    useDarkMode = value;
    DrakModeChangeAction.Invoke(value);
}

void DarkMode::TrackRun() {
    if (resetAtShutdown || !engine::Engine::Exists())
        return;
    // Allows one registration per run; the shutdown callback clears it again.
    resetAtShutdown = true;
    engine::Engine::Current().AtShutdown([] {
        useDarkMode = false;
        resetAtShutdown = false;
    });
}

}  // namespace Quillfen
