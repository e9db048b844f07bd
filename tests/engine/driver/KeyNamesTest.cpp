/*
 * Checks that a key's name is read in any case and that anything other than a whole known name
 * gives no key.
 */
#include "engine/driver/KeyNames.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(KeyNames, ReadsTheEnumeratorNamesInAnyCase) {
    // None and Count give nothing, so neither can be sent as a key. Short forms such as "Esc" are
    // not accepted, and a trailing space is not trimmed away.
    const struct {
        const char* name;
        std::optional<KeyCode> key;
    } cases[] = {{"Escape", KeyCode::Escape},
                 {"escape", KeyCode::Escape},
                 {"A", KeyCode::A},
                 {"z", KeyCode::Z},
                 {"Alpha0", KeyCode::Alpha0},
                 {"ALPHA9", KeyCode::Alpha9},
                 {"Return", KeyCode::Return},
                 {"Backspace", KeyCode::Backspace},
                 {"DownArrow", KeyCode::DownArrow},
                 {"LeftShift", KeyCode::LeftShift},
                 {"RightAlt", KeyCode::RightAlt},
                 {"F1", KeyCode::F1},
                 {"f12", KeyCode::F12},
                 {"None", std::nullopt},
                 {"Count", std::nullopt},
                 {"", std::nullopt},
                 {"Esc", std::nullopt},
                 {"Escape ", std::nullopt}};
    for (const auto& c : cases) {
        // The quotes make the empty name and the trailing space visible in a failure.
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        EXPECT_EQ(KeyNames::Parse(c.name), c.key);
    }
}

}  // namespace
}  // namespace engine
