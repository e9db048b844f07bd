/*
 * Finds what all placements of a line's runs share by walking two tables of reachable positions,
 * one from each end. Solve hands a fully known line to CheckKnownLine; otherwise FillPrefixes
 * decides whether a placement exists, FillSuffixes joins its table with the prefixes to record
 * what whole placements do, and Summarise turns those records into the exact and overlap results.
 * The steps share the member buffers and must run in that order. Each call to Solve reuses the
 * buffers, so results have to be read before the next one.
 */
#include "tools/checker/LineSolver.h"

#include <algorithm>

namespace Quillfen::Palomir::Checker {

bool LineSolver::Solve(std::span<const int> runs, std::span<const Cell> line) {
    if (std::find(line.begin(), line.end(), Cell::Unknown) == line.end())
        return CheckKnownLine(runs, line);
    const int n = static_cast<int>(line.size());
    // emptyBefore[i] counts the known empty cells before cell i, so Fits can test a stretch of any
    // length with one comparison.
    emptyBefore.assign(static_cast<size_t>(n + 1), 0);
    for (int i = 0; i < n; ++i)
        emptyBefore[i + 1] = emptyBefore[i] + (line[i] == Cell::Empty ? 1 : 0);
    // On failure the results still hold an earlier line, so callers must not read them.
    if (!FillPrefixes(runs, line))
        return false;
    FillSuffixes(runs, line);
    Summarise(runs, line);
    return true;
}

bool LineSolver::CanBeEmpty(std::span<const Cell> line, int i) {
    return i >= static_cast<int>(line.size()) || line[i] != Cell::Filled;
}

bool LineSolver::Fits(std::span<const Cell> line, int start, int length) const {
    // The length test comes first because it keeps the index into emptyBefore in range.
    return start + length <= static_cast<int>(line.size()) &&
           emptyBefore[start + length] == emptyBefore[start] && CanBeEmpty(line, start + length);
}

// Entry [j][i] is 1 when the cells before i can hold the first j runs. Each step moves right in
// the same row or down into the next, so an entry is final by the time the loops read it.
bool LineSolver::FillPrefixes(std::span<const int> runs, std::span<const Cell> line) {
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(runs.size());
    // A virtual empty cell at index n ends the line, so every run is followed by an empty cell
    // and a run that reaches the end needs no special case. Table columns run 0..n+1.
    stride = n + 2;
    prefix.assign(static_cast<size_t>((k + 1) * stride), 0);
    uint8_t* const pre = prefix.data();
    pre[0] = 1;
    for (int j = 0; j <= k; ++j) {
        uint8_t* const row = pre + j * stride;
        for (int i = 0; i <= n; ++i) {
            if (!row[i])
                continue;
            if (CanBeEmpty(line, i))
                row[i + 1] = 1;
            // Steps over the run and the empty cell after it. With 5 cells and a run of 3, starts
            // 0, 1 and 2 land on columns 4, 5 and 6, where 6 is n + 1, the end.
            if (j < k && Fits(line, i, runs[j]))
                row[stride + i + runs[j] + 1] = 1;
        }
    }
    return pre[k * stride + n + 1] != 0;
}

void LineSolver::FillSuffixes(std::span<const int> runs, std::span<const Cell> line) {
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(runs.size());
    suffix.assign(static_cast<size_t>((k + 1) * stride), 0);
    const uint8_t* const pre = prefix.data();
    uint8_t* const suf = suffix.data();
    // One backward pass fills the suffix table and, where a prefix meets a suffix, records the
    // steps that some whole placement takes: an empty cell, or run j starting at i.
    fillCover.assign(static_cast<size_t>(n + 1), 0);
    canEmpty.assign(static_cast<size_t>(n + 1), 0);
    // Values no start can have, so the first start found replaces both.
    lowest.assign(static_cast<size_t>(k), n);
    highest.assign(static_cast<size_t>(k), -1);
    suf[k * stride + n + 1] = 1;
    for (int j = k; j >= 0; --j) {
        const uint8_t* const preRow = pre + j * stride;
        uint8_t* const row = suf + j * stride;
        for (int i = n; i >= 0; --i) {
            const bool viaEmpty = CanBeEmpty(line, i) && row[i + 1];
            bool viaRun = false;
            // Fits must be tested before the table is read, as it keeps the column within n + 1.
            if (j < k && Fits(line, i, runs[j]) && row[stride + i + runs[j] + 1]) {
                viaRun = true;
                // The suffix shows that the later runs fit after this one and the prefix that the
                // earlier ones fit before it, so together they prove a whole placement.
                if (preRow[i]) {
                    // Marks only the ends of the stretch; Summarise adds them up. A run of 3 at
                    // cell 2 gives +1 at 2 and -1 at 5, which covers 2, 3 and 4.
                    ++fillCover[i];
                    --fillCover[i + runs[j]];
                    // The cell after a run is empty too, though no empty step passes over it.
                    canEmpty[i + runs[j]] = 1;
                    lowest[j] = std::min(lowest[j], i);
                    highest[j] = std::max(highest[j], i);
                }
            }
            if (viaEmpty && preRow[i])
                canEmpty[i] = 1;
            row[i] = viaEmpty || viaRun ? 1 : 0;
        }
    }
}

void LineSolver::Summarise(std::span<const int> runs, std::span<const Cell> line) {
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(runs.size());
    overlapFill.assign(static_cast<size_t>(n + 1), 0);
    reach.assign(static_cast<size_t>(n + 1), 0);
    for (int j = 0; j < k; ++j) {
        // The line is feasible, so every run has at least one start.
        ++reach[lowest[j]];
        --reach[highest[j] + runs[j]];
        // The two extreme positions share cells only when they are less than a run apart. For a
        // run of 3 in 5 unknown cells the starts are 0 and 2, so just cell 2 is marked.
        if (highest[j] < lowest[j] + runs[j]) {
            ++overlapFill[highest[j]];
            --overlapFill[lowest[j] + runs[j]];
        }
    }

    exact.resize(static_cast<size_t>(n));
    overlap.resize(static_cast<size_t>(n));
    int cover = 0;
    int overlapped = 0;
    int reached = 0;
    for (int c = 0; c < n; ++c) {
        cover += fillCover[c];
        overlapped += overlapFill[c];
        reached += reach[c];
        const bool canFill = cover > 0;
        const bool empty = canEmpty[c] != 0;
        // On a feasible line each cell can be filled, empty or both, so equal flags mean that
        // placements differ.
        exact[c] = canFill == empty ? Cell::Unknown : (canFill ? Cell::Filled : Cell::Empty);
        if (line[c] != Cell::Unknown)
            overlap[c] = line[c];
        else if (overlapped > 0)
            overlap[c] = Cell::Filled;
        else if (reached == 0)
            overlap[c] = Cell::Empty;
        else
            overlap[c] = Cell::Unknown;
    }
}

bool LineSolver::CheckKnownLine(std::span<const int> runs, std::span<const Cell> line) {
    exact.assign(line.begin(), line.end());
    overlap.assign(line.begin(), line.end());
    size_t run = 0;
    int length = 0;
    // Goes one step past the last cell, so a run that touches the end is closed and compared like
    // the others.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == Cell::Filled) {
            ++length;
            continue;
        }
        if (length == 0)
            continue;
        // One run too many is caught before runs is read past its end.
        if (run == runs.size() || runs[run] != length)
            return false;
        ++run;
        length = 0;
    }
    // Runs left over mean the line holds too few; an empty clue matches a line with no filled
    // cell.
    return run == runs.size();
}

}  // namespace Quillfen::Palomir::Checker
