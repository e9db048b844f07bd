/*
 * Checks that the manual page carries the command-line options in order and that text is escaped
 * for roff. GameOptions joins the engine's and the game's option tables; the first test writes a
 * page from them and searches it for each entry, building the expected text with ManPage::Escape,
 * whose own results the second test pins down on fixed strings.
 */
#include "tools/manpage/ManPage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/LaunchOptions.h"
#include "game/app/GameStart.h"

namespace Quillfen::Palomir::Manual {
namespace {

// The engine's options come first, then the game's; the first test expects the entries of the page
// in this order.
std::vector<engine::CommandLine::Option> GameOptions() {
    std::vector<engine::CommandLine::Option> options(std::begin(engine::LaunchOptions::OPTIONS),
                                                     std::end(engine::LaunchOptions::OPTIONS));
    options.insert(options.end(), std::begin(GameStart::OPTIONS), std::end(GameStart::OPTIONS));
    return options;
}

TEST(ManPage, ListsEveryOptionOfTheHelpWithItsValuesAndItsText) {
    const std::string page = ManPage::Write("1.2.3", GameOptions());
    EXPECT_TRUE(page.starts_with(".TH PALOMIR 6 \"\" \"Palomir 1.2.3\" \"Games\"\n")) << page;
    size_t previous = 0;
    for (const engine::CommandLine::Option& option : GameOptions()) {
        SCOPED_TRACE(option.name);
        // In the help's order, each an entry of its own.
        const size_t at =
            page.find(".TP\n\\fB" + ManPage::Escape(option.shortName != nullptr ? option.shortName
                                                                                : option.name));
        // Fatal, because the searches below start at this entry and mean nothing without it.
        ASSERT_NE(at, std::string::npos);
        // The search above starts from the top of the page, so an entry out of order shows up as a
        // smaller position.
        EXPECT_GT(at, previous);
        previous = at;
        EXPECT_NE(page.find("\\fB" + ManPage::Escape(option.name) + "\\fR", at), std::string::npos);
        if (*option.values != '\0') {
            EXPECT_NE(page.find("\\fI" + ManPage::Escape(option.values) + "\\fR", at),
                      std::string::npos);
        }
        EXPECT_NE(page.find(ManPage::Escape(option.help), at), std::string::npos);
    }
    // The newline on both sides requires a heading that fills its line.
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS",
                                ".SH ENVIRONMENT", ".SH FILES", ".SH EXIT STATUS"})
        EXPECT_NE(page.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

TEST(ManPage, EscapesWhatRoffWouldReadAsItsOwn) {
    // Hyphens are escaped in a word that starts with one, even after a bracket, but not inside
    // off-screen. A dot or quote is guarded only at the start of the text, so the final dot of the
    // last case stays plain.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"--data-dir", "\\-\\-data\\-dir"},
        {"off-screen, not -h", "off-screen, not \\-h"},
        {"(--driver)", "(\\-\\-driver)"},
        {"a\\b", "a\\\\b"},
        {".hidden", "\\&.hidden"},
        {"'quoted", "\\&'quoted"},
        {"1/60 s a frame.", "1/60 s a frame."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ManPage::Escape(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::Manual
