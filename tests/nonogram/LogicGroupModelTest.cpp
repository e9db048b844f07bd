/*
 * Checks how a line of cells becomes a list of runs, each with its length and first index, and how
 * two runs are compared. One table of lines feeds the generator that takes data and the two that
 * ask a cell checker, so all three have to give the same lists.
 */
#include "nonogram/LogicGroupModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Quillfen::Nonogram {
namespace {

// A line written as text, first cell first: '#' filled, '.' empty.
std::vector<bool> Line(const std::string& pattern) {
    std::vector<bool> line;
    for (char c : pattern)
        line.push_back(c == '#');
    return line;
}

using Clues = std::vector<std::pair<int, int>>;  // (value, startIndex)

// Flattens the runs to pairs, so one comparison covers lengths, starts and order.
Clues ToClues(const std::vector<Logic>& logics) {
    Clues clues;
    for (const Logic& logic : logics)
        clues.emplace_back(logic.value, logic.startIndex);
    return clues;
}

struct LineCase {
    std::string pattern;
    Clues clues;
};

// Includes runs that touch the end, which no empty cell closes, and lines without runs. In the
// last entry the run of 3 starts at 5, after 1 + 1 + 2 + 1 cells.
const std::vector<LineCase> LINE_CASES = {
    {"##.#.", {{2, 0}, {1, 3}}},
    {".....", {}},
    {"#####", {{5, 0}}},
    {"....#", {{1, 4}}},
    {"#....", {{1, 0}}},
    {"#.#.#", {{1, 0}, {1, 2}, {1, 4}}},
    {".###.", {{3, 1}}},
    {"##..##", {{2, 0}, {2, 4}}},
    {"#", {{1, 0}}},
    {".", {}},
    {"", {}},
    {"####################", {{20, 0}}},
    {"#.##.###.####.", {{1, 0}, {2, 2}, {3, 5}, {4, 9}}},
};

TEST(LogicGroupModel, EncodesEachRunWithItsLengthAndFirstCell) {
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE("line \"" + c.pattern + "\"");
        EXPECT_EQ(ToClues(LogicGroupModel::GenerateLogicsWithData(Line(c.pattern))), c.clues);
    }
}

TEST(LogicGroupModel, CellCheckerGeneratorsReadTheirLineLikeTheData) {
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE("line \"" + c.pattern + "\"");
        std::vector<bool> line = Line(c.pattern);
        // For the empty line n is 0 and the checkers must not be called for index 2 at all, since
        // line[0] would be out of range.
        int n = static_cast<int>(line.size());
        // The line sits at index 2 of the other axis; any other cell is filled, so a generator
        // that strays off its line shows up.
        auto column = [&](int x, int y) { return x == 2 ? bool(line[y]) : true; };
        // Both checkers take x first, then y; only the coordinate held at 2 differs. bool() turns
        // the proxy that vector<bool> returns into a plain value.
        auto row = [&](int x, int y) { return y == 2 ? bool(line[x]) : true; };
        EXPECT_EQ(ToClues(LogicGroupModel::GenerateVerticalLogicsWithCellChecker(2, n, column)),
                  c.clues);
        EXPECT_EQ(ToClues(LogicGroupModel::GenerateHorizontalLogicsWithCellChecker(2, n, row)),
                  c.clues);
    }
}

TEST(LogicGroupModel, KeepsTheListItIsGiven) {
    LogicGroupModel group({Logic(2, 0), Logic(1, 3)});
    EXPECT_EQ(ToClues(group.logics), (Clues{{2, 0}, {1, 3}}));
}

TEST(Logic, PerfectCompareNeedsTheSamePlaceValueCompareOnlyTheSameLength) {
    struct Case {
        Logic a, b;
        bool perfect, value;
    };
    const Case cases[] = {
        {Logic(3, 1), Logic(3, 1), true, true},
        {Logic(3, 1), Logic(3, 2), false, true},
        {Logic(3, 1), Logic(2, 1), false, false},
        {Logic(1, 0), Logic(2, 4), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.value) + "@" + std::to_string(c.a.startIndex) + " vs " +
                     std::to_string(c.b.value) + "@" + std::to_string(c.b.startIndex));
        EXPECT_EQ(c.a.PerfectCompare(c.b), c.perfect);
        EXPECT_EQ(c.a.ValueCompare(c.b), c.value);
        // Both comparisons are also made the other way round, so neither may depend on which run
        // is the receiver.
        EXPECT_EQ(c.b.PerfectCompare(c.a), c.perfect);
        EXPECT_EQ(c.b.ValueCompare(c.a), c.value);
    }
}

}  // namespace
}  // namespace Quillfen::Nonogram
