// The device services the game calls: vibration, toasts, the system language, the sleep time-out
// and quitting. They go to the installed IDeviceServices, a RecordingDeviceServices until a host
// installs its own; the toast on screen is kept here for ToastView to draw, and is forgotten when
// the engine that showed it shuts down. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/IDeviceServices.h"

namespace engine {

class Device {
public:
    // Zero or fewer milliseconds do nothing.
    static void Vibrate(int milliseconds);
    // Gets the platform's haptics ready; the game calls it once at start.
    static void PrepareVibration();
    // Shows `text` for the length's duration. A new toast replaces the one on screen, so a player
    // who repeats an action sees its notice at once rather than after a queue of copies.
    static void ShowToast(std::string text, ToastLength length);
    // The toast on screen at the running engine's real time, or nullptr.
    static const Toast* CurrentToast();
    // The user's languages, most preferred first (may be empty), and the first of them, or
    // SystemLanguage::Unknown.
    static std::vector<SystemLanguage> GetPreferredLanguages();
    static SystemLanguage GetSystemLanguage();
    static void SetSleepTimeout(SleepTimeout timeout);
    // The game's review page in the store, where the platform has one configured; false where
    // it has none.
    static bool OpenStorePage();
    // Asks the running engine to quit once the current frame is over; without an engine it only
    // logs a warning.
    static void Quit();

    // Null installs a fresh RecordingDeviceServices.
    static void Install(std::shared_ptr<IDeviceServices> services);
    static IDeviceServices& Services();
};

}  // namespace engine
