#include "engine/backend/web/WebDeviceServices.h"

#include <emscripten.h>

#include <string>

#include "engine/Log.h"
#include "engine/device/Locale.h"

extern "C" {
// WebHost.js.
int palomir_web_vibrate(int milliseconds);
void palomir_web_keep_awake(int awake);
void palomir_web_language(char* buffer, int size);
}

namespace engine {

void WebDeviceServices::Vibrate(int milliseconds) {
    if (!palomir_web_vibrate(milliseconds))
        Log::Info("Vibrate " + std::to_string(milliseconds) + " ms (this browser cannot)");
}

void WebDeviceServices::SetSleepTimeout(SleepTimeout timeout) {
    palomir_web_keep_awake(timeout == SleepTimeout::NeverSleep ? 1 : 0);
}

SystemLanguage WebDeviceServices::GetSystemLanguage() const {
    char buffer[64] = {};
    palomir_web_language(buffer, sizeof buffer);
    return Locale::LanguageOf(buffer);
}

}  // namespace engine
