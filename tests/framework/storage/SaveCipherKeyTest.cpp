/*
 * Checks how the save key is chosen: a valid key from the environment wins, an invalid one causes
 * a warning and falls back to the default, and an unset variable falls back silently. A valid key
 * is exactly 16 printable ASCII characters.
 */
#include "framework/storage/SaveCipherKey.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace Quillfen {
namespace {

using engine::LogLevel;
using testing_support::LogCapture;
using testing_support::ScopedEnv;

TEST(SaveCipherKey, DefaultIsAValidKey) {
    EXPECT_TRUE(SaveCipherKey::IsValid(SaveCipherKey::DEFAULT_KEY));
    // Unset is not the same as empty: an empty value counts as invalid and warns.
    ScopedEnv unset(SaveCipherKey::ENVIRONMENT_VARIABLE, std::nullopt);
    LogCapture log;
    EXPECT_EQ(SaveCipherKey::Resolve(), SaveCipherKey::DEFAULT_KEY);
    EXPECT_TRUE(log.lines.empty());
}

// Space and tilde are the two ends of the accepted range, and outer spaces are kept, not trimmed.
TEST(SaveCipherKey, EnvironmentReplacesTheDefault) {
    for (const char* key : {"0123456789abcdef", "  spaces  ok  ~!", "~~~~~~~~~~~~~~~~"}) {
        SCOPED_TRACE(key);
        ScopedEnv env(SaveCipherKey::ENVIRONMENT_VARIABLE, key);
        EXPECT_EQ(SaveCipherKey::Resolve(), key);
    }
}

TEST(SaveCipherKey, InvalidEnvironmentKeyWarnsAndKeepsTheDefault) {
    struct Case {
        const char* why;
        std::string key;
    };
    // The last three rows are 16 bytes long, so only the check on characters can refuse them.
    const Case cases[] = {
        {"empty", ""},
        {"fifteen characters", "0123456789abcde"},
        {"seventeen characters", "0123456789abcdefg"},
        {"a tab", "0123456789abcde\t"},
        {"a delete character", "0123456789abcde\x7f"},
        {"sixteen bytes but not ASCII", "0123456789abcd\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ScopedEnv env(SaveCipherKey::ENVIRONMENT_VARIABLE, c.key);
        LogCapture log;
        EXPECT_EQ(SaveCipherKey::Resolve(), SaveCipherKey::DEFAULT_KEY);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        if (!c.key.empty()) {
            EXPECT_FALSE(log.Contains(c.key)) << "a key is never logged";
        }
    }
}

}  // namespace
}  // namespace Quillfen
