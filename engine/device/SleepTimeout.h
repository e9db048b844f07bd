// Whether the device may dim and lock the screen while the application runs.
#pragma once

namespace engine {

enum class SleepTimeout {
    // The screen stays on while the application is in front.
    NeverSleep,
    // The device's own setting decides.
    SystemSetting,
};

}  // namespace engine
