// The device services of a machine without haptics or system toasts, and the ones tests watch:
// every call is kept in order and logged at information level. The preferred languages come
// from the locale environment unless a host or a test sets `preferredLanguages`.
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
    std::vector<SystemLanguage> GetPreferredLanguages() const override {
        return preferredLanguages;
    }

    bool vibrationPrepared = false;
    std::vector<int> vibrations;
    std::vector<Toast> toasts;
    std::vector<SleepTimeout> sleepTimeouts;
    std::vector<SystemLanguage> preferredLanguages = Locale::FromEnvironment();
};

}  // namespace engine
