/*
 * Checks that Json::Parse limits nesting and answers bad text with a discarded value instead of an
 * exception, and that Json::Int32 yields a number only for integers that fit. The cases are
 * tables, and accepted texts are compared with what nlohmann's own parser makes of them.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Arrays(3) gives "[[[]]]". A negative depth would turn into a huge length and make the string
// constructor throw.
std::string Arrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, NestingIsAcceptedUpToTheLimitAndRefusedBeyondIt) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    // An object counts as a level like an array does, so MAX_DEPTH arrays inside one are one too
    // many. Brackets inside strings must not count.
    const Case cases[] = {
        {"a number", "7", true},
        {"arrays at the limit", Arrays(Json::MAX_DEPTH), true},
        {"arrays one past it", Arrays(Json::MAX_DEPTH + 1), false},
        {"objects and arrays one past it", "{\"a\":" + Arrays(Json::MAX_DEPTH) + "}", false},
        {"deep only in the last member",
         "{\"ok\": 1, \"deep\": " + Arrays(Json::MAX_DEPTH + 1) + "}", false},
        // Printing or copying this would overflow the stack; parsing must not even try.
        {"a million levels", std::string(1'000'000, '['), false},
        {"brackets inside strings, escaped quotes too",
         "[\"" + std::string(100, '[') + "\\\"{{\", \"]]]]\"]", true},
        {"closing brackets that do not match", "]]]" + Arrays(Json::MAX_DEPTH + 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json value = Json::Parse(c.text);
        EXPECT_EQ(!value.is_discarded(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(value, nlohmann::json::parse(c.text));
        }
    }
}

TEST(Json, TextThatIsNotOneValueIsDiscarded) {
    // Includes a complete value followed by a second one, and a byte that is not valid UTF-8.
    for (const char* text : {"", "{", "[1,]", "{} {}", "\"unterminated", "nul", "\xff"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::Parse(text).is_discarded());
    }
}

TEST(Json, Int32TakesIntegersOfThe32BitRangeOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Both ends of the range are accepted and one step past each is refused. 1.0 is refused as
    // well, because it parses as a floating-point number.
    const Case cases[] = {
        {"0", 0},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        // Read as a signed number this would be -1.
        {"18446744073709551615", std::nullopt},
        {"1.0", std::nullopt},
        {"\"7\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Json::Int32(Json::Parse(c.text)), c.value);
    }
}

}  // namespace
}  // namespace engine
