// The locales SDL reports as the user's preferred ones (SDL_GetPreferredLocales: the desktop's
// settings, or the browser's languages), most preferred first, as names like "ko_KR" or "en".
#pragma once

#include <string>
#include <vector>

namespace engine {

class SdlLocales {
public:
    // Empty when SDL knows none.
    static std::vector<std::string> Names();
};

}  // namespace engine
