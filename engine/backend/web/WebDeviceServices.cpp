/*
 * Passes device requests on to the page's script as plain ints and a character buffer, and turns
 * its answers back into engine types.
 */
#include "engine/backend/web/WebDeviceServices.h"

#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/device/Locale.h"

extern "C" {
// WebHost.js.
int palomir_web_vibrate(int milliseconds);
void palomir_web_keep_awake(int awake);
int palomir_web_open_store_page();
// The browser's languages, most preferred first, each followed by a new line.
void palomir_web_languages(char* buffer, int size);
}

namespace engine {

void WebDeviceServices::Vibrate(int milliseconds) {
    if (!palomir_web_vibrate(milliseconds))
        Log::Info("Vibrate " + std::to_string(milliseconds) + " ms (this browser cannot)");
}

void WebDeviceServices::SetSleepTimeout(SleepTimeout timeout) {
    // Any timeout but NeverSleep sends 0, so no duration reaches the page.
    palomir_web_keep_awake(timeout == SleepTimeout::NeverSleep ? 1 : 0);
}

bool WebDeviceServices::OpenStorePage() {
    return palomir_web_open_store_page() != 0;
}

std::vector<SystemLanguage> WebDeviceServices::GetPreferredLanguages() const {
    // Zeroed, so if nothing is written the text is empty and so is the list of names.
    char buffer[512] = {};
    palomir_web_languages(buffer, sizeof buffer);
    std::vector<std::string> names;
    std::istringstream lines(buffer);
    // For "de", "en", each ended by a new line, this yields two names in that order; the last new
    // line adds no empty third.
    for (std::string name; std::getline(lines, name);)
        names.push_back(name);
    return Locale::Preferred(names);
}

}  // namespace engine
