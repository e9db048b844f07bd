// Solves a puzzle from its clues the way a careful player does, one line at a time and without
// guessing, and records how deep the deductions go. It works in rounds: each round looks at every
// line against the board as the round found it and adds what all of them show at once, so the
// count does not depend on the order in which lines are visited. A round applies what the
// left-most / right-most overlap shows; only when that finds nothing anywhere does the round use
// full line logic (every placement of the line's runs), and it counts as advanced. When line
// logic stalls, a bounded search tells a puzzle with one solution (it needs a guess) from one with
// several (its clues are ambiguous).
#pragma once

#include <span>
#include <vector>

#include "tools/checker/Clues.h"
#include "tools/checker/LineSolver.h"

namespace Quillfen::Palomir::Checker {

class PuzzleSolver {
public:
    using Cell = LineSolver::Cell;

    enum class Outcome {
        Solved,         // line logic alone fills the whole board: one solution, no guess
        NeedsGuessing,  // one solution, but line logic stalls before it
        Ambiguous,      // two or more solutions
        Undecided,      // line logic stalls and the search gave up before settling uniqueness
        Contradiction,  // no solution at all (clues that no picture makes)
    };

    struct Result {
        Outcome outcome = Outcome::Contradiction;
        // Rounds that found at least one cell: the depth of the deductions.
        int rounds = 0;
        // Of those, rounds that needed full line logic because the overlap found nothing anywhere.
        int advancedRounds = 0;
        // Full line logic on each line of the empty board, alone, already fills the whole board:
        // the puzzle asks nothing of its crossings.
        bool solvedInOneRound = false;
        // Lines examined.
        int lineSolves = 0;
        // Cells line logic left unknown: 0 exactly when Solved.
        int unknownCells = 0;
        // Guesses the search made; 0 when line logic solved the puzzle.
        int searchNodes = 0;
        // The board after line logic, cell (x, y) at y * width + x, y from the bottom.
        std::vector<Cell> board;
    };

    // Guesses the search may make before it reports Undecided.
    static constexpr int SEARCH_LIMIT = 20000;

    Result Solve(const Clues& clues);

private:
    // Rounds until nothing changes, counted in `result`; false on a contradiction.
    bool SolveInRounds(const Clues& clues, std::vector<Cell>& board, Result& result);
    // Sweeps of full line logic until nothing changes, for the search; false on a contradiction.
    bool Propagate(const Clues& clues, std::vector<Cell>& board);
    bool SolveLine(const Clues& clues, const std::vector<Cell>& board, int line);
    // Writes the line's known values into the unknown cells of `board`; marks the crossing lines
    // of every cell it changes in `changedLines`.
    void Apply(const Clues& clues, std::vector<Cell>& board, int line, std::span<const Cell> values,
               bool& changed);
    // Counts solutions below `board` up to 2; false once the search limit is spent.
    bool Search(const Clues& clues, const std::vector<Cell>& board, int& solutions, int& nodes);

    LineSolver lineSolver;
    std::vector<Cell> lineCells;
    // Lines whose cells changed since the overlap, or full line logic, last looked at them.
    std::vector<char> dirty;
    std::vector<char> dirtyExact;
    std::vector<Cell> snapshot;
};

}  // namespace Quillfen::Palomir::Checker
