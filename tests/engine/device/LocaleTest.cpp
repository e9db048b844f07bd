/*
 * Checks how locale names and environment variables turn into system languages. One table feeds
 * single names to LanguageOf and compares the number behind the result; the other sets four
 * variables through ScopedEnv and compares the ordered list from FromEnvironment. Rows run under
 * SCOPED_TRACE, so a failure names its row.
 */
#include "engine/device/Locale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScopedEnv.h"

namespace {

using engine::Locale;
using engine::SystemLanguage;
using testing_support::ScopedEnv;

// Expected values are bare integers, so renumbering an enumerator fails here even where everything
// still compiles. The language part must match whole, in either case: "EN_us" gives 10, but "eng"
// is not cut to "en" and gives 42. Chinese also depends on region or script: 40 for zh_CN, 41 for
// zh_TW, 6 for a bare zh.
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

TEST(LocaleTest, TheEnvironmentIsReadAsMessageCataloguesReadIt) {
    using Value = std::optional<std::string>;
    using enum SystemLanguage;
    struct Case {
        const char* what;
        // An empty optional leaves the variable unset, which the rows keep apart from one set to
        // an empty string.
        Value language, lcAll, lcMessages, lang;
        std::vector<SystemLanguage> expected;
    };
    const Case cases[] = {
        {"LANG alone", {}, {}, {}, "ko_KR.UTF-8", {Korean}},
        {"LC_MESSAGES over LANG", {}, {}, "ja_JP.UTF-8", "ko_KR.UTF-8", {Japanese}},
        {"LC_ALL over both", {}, "fr_FR", "ja_JP", "ko_KR", {French}},
        {"an empty LC_ALL is not set", {}, "", {}, "ko_KR", {Korean}},
        {"an empty LC_MESSAGES is not set", {}, {}, "", "en_US", {English}},
        {"nothing set", {}, {}, {}, {}, {}},
        {"C from LC_ALL hides LANG", {}, "C", {}, "ko_KR", {}},
        {"LANGUAGE before the locale", "ko:en", {}, {}, "en_US.UTF-8", {Korean, English}},
        {"LANGUAGE alone", "fr:ko", {}, {}, {}, {French, Korean}},
        {"LANGUAGE under the C locale", "ko", "C.UTF-8", {}, {}, {Korean}},
        {"an empty LANGUAGE", "", {}, {}, "ko_KR", {Korean}},
        {"empty entries and unknown languages are skipped", "::xx:ja::", {}, {}, {}, {Japanese}},
        {"each language once", "en_GB:en", {}, {}, "en_US.UTF-8", {English}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four are controlled in every row, so neither the machine's own settings nor the
        // preceding row can leak into the result.
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv messages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(c.expected, Locale::FromEnvironment());
    }
}

}  // namespace
