/*
 * Grades a puzzle by repeated line sweeps and, when those stall, counts its solutions by trial and
 * error. Solve runs a graded Propagate first; if cells stay unknown, Search guesses a cell, runs
 * an ungraded Propagate on a copy and recurses. Propagate drives both through SolveLine, which
 * leaves its answer in the shared lineSolver, and Apply, which must copy that answer to the board
 * before the next line is solved. The dirty and pendingExact flags are shared too, but each
 * Propagate resets them, so nested searches do not disturb one another.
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
    // A false result returns at once with the outcome Result starts with, Contradiction.
    if (!Propagate(clues, board, true, result)) {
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
    // One solution found before the limit is spent gives Undecided, not NeedsGuessing, because a
    // second one was not ruled out.
    const bool settled = Search(clues, board, solutions, result.searchNodes);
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
        if (cell != Cell::Unknown || values[static_cast<size_t>(i)] == Cell::Unknown)
            continue;
        cell = values[static_cast<size_t>(i)];
        changed = true;
        dirty[static_cast<size_t>(row ? clues.height + x : y)] = 1;
    }
}

bool PuzzleSolver::Propagate(const Clues& clues, std::vector<Cell>& board, bool graded,
                             Result& result) {
    const int lines = LineCount(clues);
    // Every line starts dirty, since even an untouched line may yield cells from its clue alone.
    dirty.assign(static_cast<size_t>(lines), 1);
    pendingExact.assign(static_cast<size_t>(lines), 0);
    for (;;) {
        bool changed = false;
        for (int line = 0; line < lines; ++line) {
            if (!dirty[static_cast<size_t>(line)])
                continue;
            // Cleared before solving; a crossing line later in this sweep can set it again, and
            // the next sweep then picks it up.
            dirty[static_cast<size_t>(line)] = 0;
            ++result.lineSolves;
            if (!SolveLine(clues, board, line))
                return false;
            if (!graded) {
                Apply(clues, board, line, lineSolver.Exact(), changed);
                continue;
            }
            // What a line's overlap finds holds in every placement it was drawn from, so the line
            // need not be looked at again until a crossing line changes it.
            Apply(clues, board, line, lineSolver.Overlap(), changed);
            std::span<const Cell> exact = lineSolver.Exact();
            std::span<const Cell> overlap = lineSolver.Overlap();
            pendingExact[static_cast<size_t>(line)] =
                !std::equal(exact.begin(), exact.end(), overlap.begin());
        }
        if (changed) {
            ++result.passes;
            continue;
        }
        if (!graded)
            return true;
        // The overlap rule is stuck on every line: take the one step of full line logic that
        // the first line offering it allows, then go back to the overlap.
        auto next = std::find(pendingExact.begin(), pendingExact.end(), 1);
        if (next == pendingExact.end())
            return true;
        const int line = static_cast<int>(next - pendingExact.begin());
        *next = 0;
        // The sweep left lineSolver holding another line's answer, so this line is solved again.
        // It cannot fail here: no crossing line has changed it since it last succeeded. The cells
        // Apply fills mark their crossing lines dirty for the next sweep.
        SolveLine(clues, board, line);
        Apply(clues, board, line, lineSolver.Exact(), changed);
        ++result.advancedSteps;
    }
}

bool PuzzleSolver::Search(const Clues& clues, const std::vector<Cell>& board, int& solutions,
                          int& nodes) {
    // The board must hold an unknown cell, or index would lie past its end. Solve and the
    // recursive call both check this first.
    const auto guess = std::find(board.begin(), board.end(), Cell::Unknown);
    const size_t index = static_cast<size_t>(guess - board.begin());
    for (Cell value : {Cell::Filled, Cell::Empty}) {
        if (++nodes > SEARCH_LIMIT)
            return false;
        std::vector<Cell> trial = board;
        trial[index] = value;
        // A throwaway result keeps the work of the search out of the puzzle's grade.
        Result scratch;
        if (!Propagate(clues, trial, false, scratch))
            continue;
        if (UnknownCells(trial) == 0) {
            ++solutions;
        } else if (!Search(clues, trial, solutions, nodes)) {
            return false;
        }
        // Two solutions already prove ambiguity, so the remaining guesses are skipped at every
        // depth.
        if (solutions >= 2)
            return true;
    }
    return true;
}

}  // namespace Quillfen::Palomir::Checker
