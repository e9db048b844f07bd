/*
 * Checks how StringTable::Parse reads tab-separated text into rows that keep their order and
 * source line, and how ToJson writes those rows out. One test reads a good table with comments,
 * blank lines and escapes, then compares the whole JSON text. The other runs a table of faulty
 * texts, each of which must raise a ContentError with the exact message.
 */
#include "tools/content/StringTable.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/content/ContentError.h"

namespace Quillfen::Palomir::Content {
namespace {

const std::string HEADER = "key\tenglish\tkorean\tjapanese\n";

TEST(StringTable, ReadsRowsInOrderWithEscapes) {
    StringTable table =
        StringTable::Parse("# The game's texts\n" + HEADER +
                               "\nnoHint\tNo hints left.\t남은 힌트가 없습니다.\t\r\n"
                               "# The tutorial\n"
                               "HowTo1\tTwo\\nlines\tA\\ttab\tback\\\\slash\n"
                               "HowTo5\tclue 3\\_1\t\t\n",
                           "strings.tsv");
    // Stops the test before rows 0 to 2 are indexed if fewer came out.
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].key, "noHint");
    EXPECT_EQ(table.rows[0].korean, "남은 힌트가 없습니다.");
    // This row ends in "\t\r\n": the last tab is needed to make the fourth field, and the carriage
    // return must not end up in it.
    EXPECT_EQ(table.rows[0].japanese, "");
    EXPECT_EQ(table.rows[0].line, 4);
    EXPECT_EQ(table.rows[1].english, "Two\nlines");
    EXPECT_EQ(table.rows[1].korean, "A\ttab");
    EXPECT_EQ(table.rows[1].japanese, "back\\slash");
    EXPECT_EQ(table.rows[2].english, "clue 3\u00a01") << "a space that never breaks";

    EXPECT_EQ(table.ToJson().dump(),
              R"([{"key":"noHint","english":"No hints left.","korean":"남은 힌트가 없습니다.",)"
              R"("japanese":""},{"key":"HowTo1","english":"Two\nlines","korean":"A\ttab",)"
              R"("japanese":"back\\slash"},{"key":"HowTo5","english":"clue 3)"
              "\u00a0"
              R"(1","korean":"","japanese":""}])");
}

TEST(StringTable, BadTablesGiveTheFileLineAndReason) {
    struct Case {
        const char* description;
        std::string text;
        const char* message;
    } cases[] = {
        {"no header", "noHint\tNo hints\t없음\t\n",
         "s.tsv:1: the first line must be the header key<TAB>english<TAB>korean<TAB>japanese"},
        {"an empty file", "", "s.tsv: no header line key<TAB>english<TAB>korean<TAB>japanese"},
        {"three fields", HEADER + "noHint\tNo hints\t없음\n",
         "s.tsv:2: a row has 4 tab-separated fields (key, english, korean, japanese), this one 3"},
        {"five fields", HEADER + "a\tb\tc\td\te\n",
         "s.tsv:2: a row has 4 tab-separated fields (key, english, korean, japanese), this one 5"},
        {"an empty key", HEADER + "\tb\tc\td\n", "s.tsv:2: empty key"},
        {"an unknown escape", HEADER + "a\tb\\q\tc\td\n",
         "s.tsv:2: unknown escape \"\\q\": only \\n, \\t, \\_ and \\\\ are known"},
        {"a backslash at the end", HEADER + "a\tb\tc\td\\\n",
         "s.tsv:2: unknown escape \"\\\": only \\n, \\t, \\_ and \\\\ are known"},
        {"a key twice", HEADER + "a\tb\tc\td\n\na\tb\tc\td\n",
         "s.tsv:4: duplicate string key \"a\" (first at s.tsv:2)"},
        {"text that is not UTF-8", HEADER + "a\t\xc3\x28\tc\td\n",
         "s.tsv: the file is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            StringTable::Parse(c.text, "s.tsv");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::Content
