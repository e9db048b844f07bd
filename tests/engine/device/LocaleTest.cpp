/*
 * Checks how a locale name becomes a language number and how the environment supplies that name.
 * Both tests walk a table of cases and put the current case in a trace, so a failure points at its
 * row. The first passes names straight to the lookup; the second sets three variables and lets the
 * lookup read them.
 */
#include "engine/device/Locale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/ScopedEnv.h"

namespace {

using engine::Locale;
using engine::SystemLanguage;
using testing_support::ScopedEnv;

// The comparison is on plain integers, so renumbering the enum fails here even when its names stay
// the same. Region and encoding make no difference except for Chinese: zh_CN and zh_SG give 40,
// zh_TW and zh_HK give 41, and a bare zh gives 6.
TEST(LocaleTest, LocaleNamesGiveThePlatformNumbers) {
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", 23},
        {"ko", 23},
        {"ja_JP.UTF-8", 22},
        {"ja_JP.eucJP", 22},
        {"en_US.UTF-8", 10},
        {"en_GB", 10},
        {"EN_us", 10},
        {"en-US", 10},
        {"fr_FR.UTF-8", 14},
        {"de_DE@euro", 15},
        {"es_ES", 34},
        {"pt_BR.UTF-8", 28},
        {"ru_RU.KOI8-R", 30},
        {"nb_NO.UTF-8", 26},
        {"nn_NO", 26},
        {"hr_HR", 31},
        {"he_IL", 17},
        {"iw_IL", 17},
        {"id_ID", 20},
        {"zh_CN.UTF-8", 40},
        {"zh_SG", 40},
        {"zh_TW.UTF-8", 41},
        {"zh_HK", 41},
        {"zh-Hant-TW", 41},
        {"zh", 6},
        {"C", 42},
        {"C.UTF-8", 42},
        {"POSIX", 42},
        {"", 42},
        {"xx_YY", 42},
        {"eng", 42},
        {"_KR", 42},
        {".UTF-8", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.number, static_cast<int>(Locale::LanguageOf(c.name)));
    }
}

TEST(LocaleTest, TheEnvironmentIsReadAsTheCLibraryReadsIt) {
    using Value = std::optional<std::string>;
    struct Case {
        const char* what;
        Value lcAll, lcMessages, lang;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"LANG alone", {}, {}, "ko_KR.UTF-8", SystemLanguage::Korean},
        {"LC_MESSAGES over LANG", {}, "ja_JP.UTF-8", "ko_KR.UTF-8", SystemLanguage::Japanese},
        {"LC_ALL over both", "fr_FR", "ja_JP", "ko_KR", SystemLanguage::French},
        {"an empty LC_ALL is not set", "", {}, "ko_KR", SystemLanguage::Korean},
        {"an empty LC_MESSAGES is not set", {}, "", "en_US", SystemLanguage::English},
        {"nothing set", {}, {}, {}, SystemLanguage::Unknown},
        {"C from LC_ALL hides LANG", "C", {}, "ko_KR", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three variables are given in each row, the absent ones too, so the locale of the
        // machine running the test does not decide a result.
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv messages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(c.expected, Locale::FromEnvironment());
    }
}

}  // namespace
