// Solves a puzzle from its clues the way a careful player does, one line at a time and without
// guessing, and records the work that took. Lines are swept rows first, then columns; each sweep
// applies only what the left-most / right-most overlap shows, and only when a whole sweep finds
// nothing does it fall back on full line logic (every placement of the line's runs), counted as
// an advanced step. When line logic stalls, a bounded search tells a puzzle with one solution
// (it needs a guess) from one with several (its clues are ambiguous).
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
        // Sweeps over the lines that changed at least one cell.
        int passes = 0;
        // Lines examined.
        int lineSolves = 0;
        // Lines whose cells needed full line logic because the overlap rule was stuck everywhere.
        int advancedSteps = 0;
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
    // Sweeps until nothing changes; false on a contradiction.
    bool Propagate(const Clues& clues, std::vector<Cell>& board, bool graded, Result& result);
    bool SolveLine(const Clues& clues, const std::vector<Cell>& board, int line);
    void Apply(const Clues& clues, std::vector<Cell>& board, int line, std::span<const Cell> values,
               bool& changed);
    // Counts solutions below `board` up to 2; false once the search limit is spent.
    bool Search(const Clues& clues, const std::vector<Cell>& board, int& solutions, int& nodes);

    LineSolver lineSolver;
    std::vector<Cell> lineCells;
    std::vector<char> dirty;
    std::vector<char> pendingExact;
};

}  // namespace Quillfen::Palomir::Checker
