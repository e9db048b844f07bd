// The device services of a phone's browser: vibration through navigator.vibrate where the
// browser has it (else only logged), the screen kept awake through a wake lock while the page is
// in front, the browser's languages, and the store page the build was configured with. Toasts are
// the engine's own, drawn on the canvas.
#pragma once

#include "engine/device/IDeviceServices.h"

namespace engine {

class WebDeviceServices final : public IDeviceServices {
public:
    void PrepareVibration() override {}
    void Vibrate(int milliseconds) override;
    void ShowToast(const Toast&) override {}
    void SetSleepTimeout(SleepTimeout timeout) override;
    // The address the page's configuration names (PALOMIR_STORE_PAGE at build time).
    bool OpenStorePage() override;
    std::vector<SystemLanguage> GetPreferredLanguages() const override;
};

}  // namespace engine
