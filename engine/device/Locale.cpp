/*
 * Turns locale names into SystemLanguage values by cutting a name down to its language part and
 * looking that up in a fixed table. Chinese alone goes on to its script or region tags.
 * FromEnvironment chains the steps: EnvironmentNames collects names from the environment
 * variables, and Preferred maps them, dropping unknown and repeated languages.
 */
#include "engine/device/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

using enum SystemLanguage;

// ISO 639-1 codes, with the older codes some systems still report (iw, in) and the codes that
// the numbering folds into one member (the Norwegian and Serbo-Croatian families).
constexpr std::pair<std::string_view, SystemLanguage> CODES[]{
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"zh", Chinese},       {"cs", Czech},
    {"da", Danish},        {"nl", Dutch},         {"en", English},       {"et", Estonian},
    {"fo", Faroese},       {"fi", Finnish},       {"fr", French},        {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},
    {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
    {"no", Norwegian},     {"nb", Norwegian},     {"nn", Norwegian},     {"pl", Polish},
    {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},       {"sr", SerboCroatian},
    {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sh", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},
    {"tr", Turkish},       {"uk", Ukrainian},     {"vi", Vietnamese},
};

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF,
// which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Chinese names its script or region after the language: zh_CN, zh_TW, zh-Hant, zh_Hans_SG.
SystemLanguage ChineseVariant(std::string_view rest) {
    // The first tag that is recognised wins, so zh_Hans_HK is simplified although "hk" alone means
    // traditional. Unknown tags are passed over: for zh_Latn_TW, "latn" decides nothing and "tw"
    // then gives traditional.
    while (!rest.empty()) {
        const size_t end = rest.find_first_of("_-");
        const std::string tag = Lower(rest.substr(0, end));
        if (tag == "hans" || tag == "cn" || tag == "sg")
            return ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo")
            return ChineseTraditional;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return Chinese;
}

}  // namespace

SystemLanguage Locale::LanguageOf(std::string_view localeName) {
    // The encoding and modifier never change the language: "ko_KR.UTF-8@euro".
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    // For "ko_KR.UTF-8" the name is by now "ko_KR", so the split is at 2 and the language is "ko".
    // Without a separator the whole name is the language.
    const size_t split = localeName.find_first_of("_-");
    const std::string language = Lower(localeName.substr(0, split));
    for (const auto& [code, value] : CODES) {
        if (code != language)
            continue;
        // A bare "zh" has no tags to read and stays plain Chinese.
        if (value == Chinese && split != std::string_view::npos)
            return ChineseVariant(localeName.substr(split + 1));
        return value;
    }
    return Unknown;
}

std::vector<SystemLanguage> Locale::Preferred(std::span<const std::string> localeNames) {
    std::vector<SystemLanguage> languages;
    for (const std::string& name : localeNames) {
        const SystemLanguage language = LanguageOf(name);
        // Duplicates are judged after mapping, so "nb_NO" followed by "no" gives Norwegian once,
        // at the place of the first.
        if (language != Unknown &&
            std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
    }
    return languages;
}

std::vector<std::string> Locale::EnvironmentNames() {
    std::vector<std::string> names;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t end = rest.find(':');
            // Empty entries are skipped: "ko::en" gives "ko" and "en".
            if (end != 0)
                names.emplace_back(rest.substr(0, end));
            // A trailing colon leaves an empty rest, which ends the loop just as the last entry
            // does.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            names.emplace_back(value);
            break;
        }
    }
    return names;
}

std::vector<SystemLanguage> Locale::FromEnvironment() {
    return Preferred(EnvironmentNames());
}

}  // namespace engine
