// The platform side of the device services (see Device): what a host installs to reach the
// device's haptics, screen lock and language. Called on the main thread only.
#pragma once

#include <vector>

#include "engine/device/SleepTimeout.h"
#include "engine/device/SystemLanguage.h"
#include "engine/device/Toast.h"

namespace engine {

class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;

    virtual void PrepareVibration() = 0;
    // `milliseconds` is at least 1.
    virtual void Vibrate(int milliseconds) = 0;
    // Told of every toast; the engine's ToastView draws it, so a platform without system toasts
    // need not do anything here.
    virtual void ShowToast(const Toast& toast) = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    // Opens the game's page in the application store (its review page) and says whether it
    // could; a platform without one says no and the game thanks the player instead.
    virtual bool OpenStorePage() { return false; }
    // The user's languages, most preferred first; empty when none is known.
    virtual std::vector<SystemLanguage> GetPreferredLanguages() const = 0;
};

}  // namespace engine
