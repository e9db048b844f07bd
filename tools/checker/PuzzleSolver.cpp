/*
 * Solves a puzzle by line logic in rounds and, where that gets stuck, searches by guessing to
 * learn how many solutions there are. SolveLine copies one line out of a board for the line
 * solver, and Apply writes the findings back and marks the crossing lines as worth another look.
 * SolveInRounds and Propagate both drive this pair: the first counts rounds for grading, the
 * second just finishes a guess quickly. The dirty flags and the line solver's results are shared
 * members, so findings must be applied before the next line is solved.
 */
#include "tools/checker/PuzzleSolver.h"

#include <algorithm>

namespace Quillfen::Palomir::Checker {

namespace {
// Lines are numbered rows first (line y is row y), then columns (line height + x is column x).
int LineCount(const Clues& clues) {
    return clues.width + clues.height;
}

int UnknownCells(const std::vector<LineSolver::Cell>& board) {
    return static_cast<int>(std::count(board.begin(), board.end(), LineSolver::Cell::Unknown));
}
}  // namespace

PuzzleSolver::Result PuzzleSolver::Solve(const Clues& clues) {
    Result result;
    std::vector<Cell> board(static_cast<size_t>(clues.width * clues.height), Cell::Unknown);
    // A clash found here, before any guess, proves that no solution exists, so the search is
    // skipped and the board is returned as far as it got.
    if (!SolveInRounds(clues, board, result)) {
        result.board = std::move(board);
        return result;
    }
    result.unknownCells = UnknownCells(board);
    result.board = board;
    if (result.unknownCells == 0) {
        result.outcome = Outcome::Solved;
        return result;
    }
    int solutions = 0;
    const bool settled = Search(clues, board, solutions, result.searchNodes);
    // Two solutions settle the matter even if more exist. One solution found before the search ran
    // out of nodes does not, since a second may remain, so the undecided case is tested before the
    // count is trusted.
    if (solutions >= 2)
        result.outcome = Outcome::Ambiguous;
    else if (!settled)
        result.outcome = Outcome::Undecided;
    else
        result.outcome = solutions == 1 ? Outcome::NeedsGuessing : Outcome::Contradiction;
    return result;
}

bool PuzzleSolver::SolveLine(const Clues& clues, const std::vector<Cell>& board, int line) {
    lineCells.clear();
    if (line < clues.height) {
        for (int x = 0; x < clues.width; ++x)
            lineCells.push_back(board[static_cast<size_t>(line * clues.width + x)]);
        return lineSolver.Solve(clues.rows[static_cast<size_t>(line)], lineCells);
    }
    const int x = line - clues.height;
    for (int y = 0; y < clues.height; ++y)
        lineCells.push_back(board[static_cast<size_t>(y * clues.width + x)]);
    return lineSolver.Solve(clues.columns[static_cast<size_t>(x)], lineCells);
}

void PuzzleSolver::Apply(const Clues& clues, std::vector<Cell>& board, int line,
                         std::span<const Cell> values, bool& changed) {
    const bool row = line < clues.height;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const int x = row ? i : line - clues.height;
        const int y = row ? line : i;
        Cell& cell = board[static_cast<size_t>(y * clues.width + x)];
        // Known cells are never overwritten, so a board only gains cells and the loops that repeat
        // until nothing changes must end.
        if (cell != Cell::Unknown || values[static_cast<size_t>(i)] == Cell::Unknown)
            continue;
        cell = values[static_cast<size_t>(i)];
        changed = true;
        const size_t crossing = static_cast<size_t>(row ? clues.height + x : y);
        dirty[crossing] = 1;
        dirtyExact[crossing] = 1;
    }
}

bool PuzzleSolver::SolveInRounds(const Clues& clues, std::vector<Cell>& board, Result& result) {
    const int lines = LineCount(clues);
    dirty.assign(static_cast<size_t>(lines), 1);
    dirtyExact.assign(static_cast<size_t>(lines), 1);
    // Each line alone on the empty board: what one round of full line logic finds.
    std::vector<Cell> alone = board;
    for (int line = 0; line < lines; ++line) {
        ++result.lineSolves;
        if (!SolveLine(clues, board, line))
            return false;
        bool ignored = false;
        // The findings go to a separate board, so each line is judged against the empty one and
        // the real rounds still start from nothing.
        Apply(clues, alone, line, lineSolver.Exact(), ignored);
    }
    result.solvedInOneRound = UnknownCells(alone) == 0;
    dirty.assign(static_cast<size_t>(lines), 1);
    dirtyExact.assign(static_cast<size_t>(lines), 1);

    // Starts with overlap, takes full logic for a round when overlap finds nothing, and returns to
    // overlap after any progress. It ends when full logic finds nothing either.
    for (bool exact = false;;) {
        // Every line of the round reads the board as the round found it.
        snapshot = board;
        bool changed = false;
        std::vector<char>& stale = exact ? dirtyExact : dirty;
        // The flags are copied and cleared before the round, because Apply sets them again during
        // it; those new marks belong to the next round.
        const std::vector<char> looked = stale;
        std::fill(stale.begin(), stale.end(), 0);
        for (int line = 0; line < lines; ++line) {
            // A line whose cells did not change since it was last looked at shows nothing new.
            if (!looked[static_cast<size_t>(line)])
                continue;
            ++result.lineSolves;
            if (!SolveLine(clues, snapshot, line))
                return false;
            Apply(clues, board, line, exact ? lineSolver.Exact() : lineSolver.Overlap(), changed);
        }
        if (changed) {
            // Rounds that find nothing are not counted. Three overlap rounds, one of full logic
            // and two more of overlap make 6 rounds, 1 of them advanced, which Grade scores as 6 +
            // 3 * 1 = 9.
            ++result.rounds;
            result.advancedRounds += exact ? 1 : 0;
            exact = false;
        } else if (!exact) {
            // The overlap is stuck on every line: this round takes full line logic.
            exact = true;
        } else {
            return true;
        }
    }
}

// Applies full logic until nothing changes, or returns false on a clash. Unlike the rounds, it
// reads the live board, so a find helps the very next line; the order is of no matter, as nothing
// is graded here.
bool PuzzleSolver::Propagate(const Clues& clues, std::vector<Cell>& board) {
    const int lines = LineCount(clues);
    dirty.assign(static_cast<size_t>(lines), 1);
    dirtyExact.assign(static_cast<size_t>(lines), 1);
    for (bool changed = true; changed;) {
        changed = false;
        for (int line = 0; line < lines; ++line) {
            if (!dirty[static_cast<size_t>(line)])
                continue;
            dirty[static_cast<size_t>(line)] = 0;
            if (!SolveLine(clues, board, line))
                return false;
            Apply(clues, board, line, lineSolver.Exact(), changed);
        }
    }
    return true;
}

// Tries both values of the first unknown cell, depth first. The board must have an unknown cell,
// or the index would fall past its end; both callers check that. Returns false only when the node
// limit is passed, so a dead end still returns true.
bool PuzzleSolver::Search(const Clues& clues, const std::vector<Cell>& board, int& solutions,
                          int& nodes) {
    const auto guess = std::find(board.begin(), board.end(), Cell::Unknown);
    const size_t index = static_cast<size_t>(guess - board.begin());
    for (Cell value : {Cell::Filled, Cell::Empty}) {
        // The count is shared by the whole recursion, so the limit bounds the total work and not
        // the depth.
        if (++nodes > SEARCH_LIMIT)
            return false;
        std::vector<Cell> trial = board;
        // Each value gets its own copy, so what one guess filled in cannot leak into the other.
        trial[index] = value;
        if (!Propagate(clues, trial))
            continue;
        // A full board needs no further check: Propagate looked at each line again after its last
        // change. The two guesses differ in this cell, so no solution is counted twice.
        if (UnknownCells(trial) == 0) {
            ++solutions;
        } else if (!Search(clues, trial, solutions, nodes)) {
            return false;
        }
        if (solutions >= 2)
            return true;
    }
    return true;
}

}  // namespace Quillfen::Palomir::Checker
