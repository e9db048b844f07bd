#include "tools/checker/LineSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfen::Palomir::Checker {
namespace {

using Cell = LineSolver::Cell;

// '?' unknown, '#' filled, 'x' empty.
std::vector<Cell> Line(const std::string& text) {
    std::vector<Cell> line;
    for (char c : text)
        line.push_back(c == '#' ? Cell::Filled : c == 'x' ? Cell::Empty : Cell::Unknown);
    return line;
}

std::string Text(std::span<const Cell> line) {
    std::string text;
    for (Cell cell : line)
        text += cell == Cell::Filled ? '#' : cell == Cell::Empty ? 'x' : '?';
    return text;
}

TEST(LineSolver, FindsWhatEveryPlacementShares) {
    struct Case {
        std::vector<int> runs;
        std::string line;
        std::string exact;
        std::string overlap;
    };
    const Case cases[] = {
        {{}, "?????", "xxxxx", "xxxxx"},
        {{5}, "?????", "#####", "#####"},
        {{3}, "?????", "??#??", "??#??"},
        {{2, 2}, "?????", "##x##", "##x##"},
        {{1, 1}, "?????", "?????", "?????"},
        {{3, 4}, "??????????", "??#???##??", "??#???##??"},
        // Known cells pin the runs: the one at the edge ends in an empty cell.
        {{1, 1}, "#????", "#x???", "#x???"},
        {{1, 1}, "?#?#?", "x#x#x", "x#x#x"},
        {{3}, "#?#??", "###xx", "###xx"},
        // A gap too short for the run, and a filled cell that either run may take: only full
        // line logic sees that these cells are empty.
        {{2}, "??x?x??", "??xxx??", "??x?x??"},
        {{1, 1}, "??#??", "?x#x?", "??#??"},
    };
    LineSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " with " + std::to_string(c.runs.size()) + " runs");
        const std::vector<Cell> line = Line(c.line);
        ASSERT_TRUE(solver.Solve(c.runs, line));
        EXPECT_EQ(Text(solver.Exact()), c.exact);
        EXPECT_EQ(Text(solver.Overlap()), c.overlap);
    }
}

TEST(LineSolver, RefusesLinesThatContradictTheirClue) {
    struct Case {
        std::vector<int> runs;
        std::string line;
    };
    const Case cases[] = {
        {{1}, "###??"},  // a run longer than the clue
        {{2}, "x?x"},    // no room
        {{}, "??#"},     // a filled cell in an empty line
        {{2, 2}, "????"}, {{1, 1}, "##???"},
    };
    LineSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(solver.Solve(c.runs, Line(c.line)));
    }
}

TEST(LineSolver, ReusedSolverForgetsTheLineBefore) {
    LineSolver solver;
    ASSERT_TRUE(solver.Solve(std::vector<int>{5, 4, 3}, Line("??????????????")));
    ASSERT_TRUE(solver.Solve(std::vector<int>{1}, Line("x?x")));
    EXPECT_EQ(Text(solver.Exact()), "x#x");
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
