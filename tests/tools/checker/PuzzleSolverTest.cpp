/*
 * Runs the solver on small drawn pictures and checks the outcome, the board and the effort it
 * reports. Clues are derived from each picture, so a solved board can be compared with the drawing
 * itself, and impossible clues have to be made by editing a valid set. The effort figures matter
 * as much as the outcome, since the grade is computed from them and must not change when a puzzle
 * is turned or mirrored.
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
    EXPECT_EQ(result.searchNodes, 0);
    EXPECT_GE(result.rounds, 1);
    const Nonogram::NonogramMap map = MapOf(heart);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
            // The board is one flat array, row after row, with row 0 at the bottom as in mapData,
            // so no row is flipped here.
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
        int unknownCells;
    };
    // In the second case the empty rows and columns settle 21 of the 25 cells, which leaves the 2
    // x 2 corner open: 4 unknown cells with two ways to fill them. The third case also stalls but
    // has a single solution, so only the search that follows line logic can tell the two outcomes
    // apart; hence the check for search nodes below.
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
    // CluesOf can only give clues that some picture satisfies, so one row is overwritten
    // afterwards.
    clues.rows[1] = {3};  // a full row, under columns that are all empty
    PuzzleSolver solver;
    EXPECT_EQ(solver.Solve(clues).outcome, Outcome::Contradiction);
}

TEST(PuzzleSolver, CountsTheStepsThatNeedFullLineLogic) {
    PuzzleSolver solver;
    const PuzzleSolver::Result hard = solver.Solve(CluesOf(NEEDS_FULL_LINE_LOGIC));
    EXPECT_EQ(hard.outcome, Outcome::Solved);
    EXPECT_GE(hard.advancedRounds, 1);
    const PuzzleSolver::Result easy =
        solver.Solve(CluesOf({"#####", "#...#", "#...#", "#...#", "#####"}));
    EXPECT_EQ(easy.outcome, Outcome::Solved);
    EXPECT_EQ(easy.advancedRounds, 0);
    EXPECT_LT(Grade::Of(easy), Grade::Of(hard));
}

// Every line of a round reads the board the round began with, so turning or mirroring a puzzle,
// which changes the order the lines are visited in, changes neither its rounds nor its grade.
TEST(PuzzleSolver, TheGradeDoesNotDependOnTheOrderOfTheLines) {
    const std::vector<std::string> picture(NEEDS_FULL_LINE_LOGIC.begin(),
                                           NEEDS_FULL_LINE_LOGIC.end());
    const int n = static_cast<int>(picture.size());
    PuzzleSolver solver;
    const PuzzleSolver::Result first = solver.Solve(CluesOf(NEEDS_FULL_LINE_LOGIC));
    // The bits of form mirror x (1), mirror y (2) and swap the axes (4), which gives the eight
    // views of a square; form 0 is the picture already solved above. With form 5, the cell x = 0,
    // y = 1 starts as sx = 4, sy = 1 and after the swap reads picture[4][1].
    for (int form = 1; form < 8; ++form) {
        SCOPED_TRACE("form " + std::to_string(form));
        std::vector<std::string> rows(static_cast<size_t>(n),
                                      std::string(static_cast<size_t>(n), '.'));
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                int sx = form & 1 ? n - 1 - x : x;
                int sy = form & 2 ? n - 1 - y : y;
                if (form & 4)
                    std::swap(sx, sy);
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                    picture[static_cast<size_t>(sy)][static_cast<size_t>(sx)];
            }
        }
        // The views point into the strings of rows, so rows must stay alive and unchanged until
        // the clues are made. The list is spelled out for exactly five rows.
        const std::initializer_list<std::string_view> view = {rows[0], rows[1], rows[2], rows[3],
                                                              rows[4]};
        const PuzzleSolver::Result turned = solver.Solve(CluesOf(view));
        EXPECT_EQ(turned.rounds, first.rounds);
        EXPECT_EQ(turned.advancedRounds, first.advancedRounds);
    }
}

TEST(PuzzleSolver, TellsAPuzzleThatEachLineAloneSolves) {
    PuzzleSolver solver;
    // The columns read 1 1, which needs all three cells, so no line waits for another.
    EXPECT_TRUE(solver.Solve(CluesOf({"###", "...", "###"})).solvedInOneRound);
    // The corner needs the full rows to settle its columns.
    EXPECT_FALSE(solver.Solve(CluesOf({"###", "#..", "#.."})).solvedInOneRound);
}

TEST(PuzzleSolver, SolvesEmptyLinesAndNonSquareBoards) {
    PuzzleSolver solver;
    const PuzzleSolver::Result result = solver.Solve(CluesOf({"..#...", "......", "###..."}));
    EXPECT_EQ(result.outcome, Outcome::Solved);
    // 6 columns by 3 rows; a mix-up of width and height would show in the lines, not in this
    // count.
    EXPECT_EQ(result.board.size(), 18u);
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
