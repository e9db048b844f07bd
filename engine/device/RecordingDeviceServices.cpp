/*
 * Answers device requests by storing them in public members and writing a log line for each,
 * without touching any hardware. The lists are only added to here, so they grow for as long as the
 * object is used.
 */
#include "engine/device/RecordingDeviceServices.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void RecordingDeviceServices::PrepareVibration() {
    vibrationPrepared = true;
    Log::Info("Vibration: no haptics on this device; vibrations are only logged");
}

void RecordingDeviceServices::Vibrate(int milliseconds) {
    vibrations.push_back(milliseconds);
    Log::Info("Vibrate " + std::to_string(milliseconds) + " ms");
}

void RecordingDeviceServices::ShowToast(const Toast& toast) {
    // Stores a copy, so the record doesn't depend on the caller's toast.
    toasts.push_back(toast);
    Log::Info(std::string("Toast (") + (toast.length == ToastLength::Long ? "long" : "short") +
              "): " + toast.text);
}

void RecordingDeviceServices::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeouts.push_back(timeout);
    Log::Info(timeout == SleepTimeout::NeverSleep ? "Sleep time-out: never"
                                                  : "Sleep time-out: system setting");
}

}  // namespace engine
