// The system language from POSIX locale names ("ko_KR.UTF-8", "ja_JP", "en", "zh_TW@euro"), and
// the languages the environment prefers. The language part is matched without regard to case;
// "C", "POSIX", an empty name and any language without a member of the numbering give
// SystemLanguage::Unknown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace engine {

class Locale {
public:
    static SystemLanguage LanguageOf(std::string_view localeName);
    // The languages of `localeNames` in their order, each once, without the ones the numbering
    // has no member for.
    static std::vector<SystemLanguage> Preferred(std::span<const std::string> localeNames);
    // The locale names that choose message texts, most preferred first: each entry of the
    // colon-separated LANGUAGE list, then the first non-empty of LC_ALL, LC_MESSAGES and LANG.
    // LANGUAGE counts even when that locale is "C" or unset, as nothing else names a language
    // then.
    static std::vector<std::string> EnvironmentNames();
    // Preferred(EnvironmentNames()).
    static std::vector<SystemLanguage> FromEnvironment();
};

}  // namespace engine
