// The device services of a machine without haptics or system toasts, and the ones tests watch:
// every call is kept in order and logged at information level. The system language comes from
// the locale environment unless a test sets `systemLanguage`.
#pragma once

#include <vector>

#include "engine/device/IDeviceServices.h"
#include "engine/device/Locale.h"

namespace engine {

class RecordingDeviceServices : public IDeviceServices {
public:
    void PrepareVibration() override;
    void Vibrate(int milliseconds) override;
    void ShowToast(const Toast& toast) override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    SystemLanguage GetSystemLanguage() const override { return systemLanguage; }

    bool vibrationPrepared = false;
    std::vector<int> vibrations;
    std::vector<Toast> toasts;
    std::vector<SleepTimeout> sleepTimeouts;
    SystemLanguage systemLanguage = Locale::FromEnvironment();
};

}  // namespace engine
