#include "framework/localization/TextTemplate.h"

#include <gtest/gtest.h>

namespace Quillfen::Localization {
namespace {

TEST(TextTemplate, FillsEachNumberedPlaceWhereTheLanguagePutsIt) {
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"{0} · Tile {1} of {2}", "Garden · Tile 2 of 4"},
        {"{0} · {2}조각 중 {1}번째", "Garden · 4조각 중 2번째"},
        {"{1}{1}", "22"},
        {"no places", "no places"},
        // Places without a value, and braces that are no place, stay as written.
        {"{3} {} {x} {-1} {0", "{3} {} {x} {-1} {0"},
        {"}{0}{", "}Garden{"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextTemplate::Fill(c.text, {"Garden", "2", "4"}), c.filled);
    }
}

}  // namespace
}  // namespace Quillfen::Localization
