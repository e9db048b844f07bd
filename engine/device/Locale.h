// The system language from POSIX locale names ("ko_KR.UTF-8", "ja_JP", "en", "zh_TW@euro").
// The language part is matched without regard to case; "C", "POSIX", an empty name and any
// language without a member of the numbering give SystemLanguage::Unknown.
#pragma once

#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace engine {

class Locale {
public:
    static SystemLanguage LanguageOf(std::string_view localeName);
    // The locale that decides message texts: the first non-empty of LC_ALL, LC_MESSAGES and
    // LANG, as the C library reads them.
    static SystemLanguage FromEnvironment();
};

}  // namespace engine
