/*
 * Turns small drawn pictures into clues with CluesOf, runs Solve and checks the outcome, the board
 * and the counts of effort in the Result. The contradiction test alone edits its clues afterwards,
 * since clues taken from a picture have that picture as a solution. Two tests pass several puzzles
 * to one solver, so a Solve must not depend on what an earlier one left behind.
 */
#include "tools/checker/PuzzleSolver.h"

#include <gtest/gtest.h>

#include "tests/tools/checker/PictureClues.h"
#include "tools/checker/Grade.h"

namespace Quillfen::Palomir::Checker {
namespace {

using Outcome = PuzzleSolver::Outcome;

// Line logic gets through it, but once the overlap is stuck on every line.
const std::initializer_list<std::string_view> NEEDS_FULL_LINE_LOGIC = {
    "...#.", ".#..#", ".#.#.", "####.", "#.#..",
};

TEST(PuzzleSolver, SolvesALineSolvablePictureToThePicture) {
    const std::initializer_list<std::string_view> heart = {
        ".#.#.", "#####", "#####", ".###.", "..#..",
    };
    PuzzleSolver solver;
    const PuzzleSolver::Result result = solver.Solve(CluesOf(heart));
    EXPECT_EQ(result.outcome, Outcome::Solved);
    EXPECT_EQ(result.unknownCells, 0);
    // No search nodes means that line logic finished alone; the puzzles it stalls on expect more
    // than zero.
    EXPECT_EQ(result.searchNodes, 0);
    EXPECT_GE(result.passes, 1);
    const Nonogram::NonogramMap map = MapOf(heart);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
            // The board is one row after another from the top: in this 5 wide picture cell (2, 1)
            // is at 1 * 5 + 2 = 7.
            EXPECT_EQ(result.board[static_cast<size_t>(y * map.width + x)],
                      map.mapData[y][x] ? PuzzleSolver::Cell::Filled : PuzzleSolver::Cell::Empty);
        }
    }
}

TEST(PuzzleSolver, TellsAmbiguousCluesFromOnesThatNeedAGuess) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> picture;
        Outcome outcome;
        // Counts what line logic leaves open, not what the search settles: the stalling puzzle has
        // a single solution and still reports 8.
        int unknownCells;
    };
    const Case cases[] = {
        // The two diagonals share every clue.
        {"diagonal", {"#.", ".#"}, Outcome::Ambiguous, 4},
        {"two diagonals in a corner",
         {"#....", ".#...", ".....", ".....", "....."},
         Outcome::Ambiguous,
         4},
        // One solution (checked by enumerating every board), but line logic stalls on it.
        {"unique but stalls",
         {"#.#.#", ".....", ".##..", ".##..", "#..#."},
         Outcome::NeedsGuessing,
         8},
    };
    PuzzleSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleSolver::Result result = solver.Solve(CluesOf(c.picture));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.unknownCells, c.unknownCells);
        EXPECT_GT(result.searchNodes, 0);
    }
}

TEST(PuzzleSolver, ReportsCluesThatNoPictureMakes) {
    Clues clues = CluesOf({"...", "...", "..."});
    clues.rows[1] = {3};  // a full row, under columns that are all empty
    PuzzleSolver solver;
    EXPECT_EQ(solver.Solve(clues).outcome, Outcome::Contradiction);
}

TEST(PuzzleSolver, CountsTheStepsThatNeedFullLineLogic) {
    PuzzleSolver solver;
    const PuzzleSolver::Result hard = solver.Solve(CluesOf(NEEDS_FULL_LINE_LOGIC));
    EXPECT_EQ(hard.outcome, Outcome::Solved);
    EXPECT_GE(hard.advancedSteps, 1);
    // Columns 0 and 4 have the clue 5 in 5 cells and fill at once. That gives every "1 1" row both
    // its cells, so the overlap is enough.
    const PuzzleSolver::Result easy =
        solver.Solve(CluesOf({"#####", "#...#", "#...#", "#...#", "#####"}));
    EXPECT_EQ(easy.outcome, Outcome::Solved);
    EXPECT_EQ(easy.advancedSteps, 0);
    EXPECT_LT(Grade::Of(easy), Grade::Of(hard));
}

TEST(PuzzleSolver, SolvesEmptyLinesAndNonSquareBoards) {
    PuzzleSolver solver;
    const PuzzleSolver::Result result = solver.Solve(CluesOf({"..#...", "......", "###..."}));
    EXPECT_EQ(result.outcome, Outcome::Solved);
    // 6 x 3 cells; row 1 and columns 3 to 5 are the empty lines.
    EXPECT_EQ(result.board.size(), 18u);
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
