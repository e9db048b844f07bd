#include "tools/checker/LineSolver.h"

#include <algorithm>

namespace Quillfen::Palomir::Checker {

bool LineSolver::Solve(std::span<const int> runs, std::span<const Cell> line) {
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(runs.size());
    // A virtual empty cell at index n ends the line, so every run is followed by an empty cell
    // and a run that reaches the end needs no special case. Table columns run 0..n+1.
    const int stride = n + 2;
    prefix.assign(static_cast<size_t>((k + 1) * stride), 0);
    suffix.assign(static_cast<size_t>((k + 1) * stride), 0);
    auto at = [stride](std::vector<uint8_t>& table, int run, int cell) -> uint8_t& {
        return table[static_cast<size_t>(run * stride + cell)];
    };

    emptyBefore.assign(static_cast<size_t>(n + 1), 0);
    for (int i = 0; i < n; ++i)
        emptyBefore[i + 1] = emptyBefore[i] + (line[i] == Cell::Empty ? 1 : 0);
    auto canBeEmpty = [&](int i) { return i >= n || line[i] != Cell::Filled; };
    // Run `length` at cells [start, start + length), with the empty cell after it.
    auto fits = [&](int start, int length) {
        return start + length <= n && emptyBefore[start + length] == emptyBefore[start] &&
               canBeEmpty(start + length);
    };

    at(prefix, 0, 0) = 1;
    for (int j = 0; j <= k; ++j) {
        for (int i = 0; i <= n; ++i) {
            if (!at(prefix, j, i))
                continue;
            if (canBeEmpty(i))
                at(prefix, j, i + 1) = 1;
            if (j < k && fits(i, runs[j]))
                at(prefix, j + 1, i + runs[j] + 1) = 1;
        }
    }
    if (!at(prefix, k, n + 1))
        return false;

    at(suffix, k, n + 1) = 1;
    for (int j = k; j >= 0; --j) {
        for (int i = n; i >= 0; --i) {
            bool reachable = canBeEmpty(i) && at(suffix, j, i + 1);
            if (!reachable && j < k && fits(i, runs[j]))
                reachable = at(suffix, j + 1, i + runs[j] + 1);
            at(suffix, j, i) = reachable ? 1 : 0;
        }
    }

    fillCover.assign(static_cast<size_t>(n + 1), 0);
    overlapFill.assign(static_cast<size_t>(n + 1), 0);
    reach.assign(static_cast<size_t>(n + 1), 0);
    separator.assign(static_cast<size_t>(n + 1), 0);
    for (int j = 0; j < k; ++j) {
        const int length = runs[j];
        int lowest = n;
        int highest = -1;
        for (int s = 0; s + length <= n; ++s) {
            if (at(prefix, j, s) && fits(s, length) && at(suffix, j + 1, s + length + 1)) {
                ++fillCover[s];
                --fillCover[s + length];
                // The cell after a run is empty too, though no empty step of the tables
                // passes over it.
                separator[s + length] = 1;
                lowest = std::min(lowest, s);
                highest = std::max(highest, s);
            }
        }
        // The line is feasible, so every run has at least one start.
        ++reach[lowest];
        --reach[highest + length];
        if (highest < lowest + length) {
            ++overlapFill[highest];
            --overlapFill[lowest + length];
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
        bool canEmpty = separator[c] != 0;
        if (!canEmpty && line[c] != Cell::Filled) {
            for (int j = 0; j <= k && !canEmpty; ++j)
                canEmpty = at(prefix, j, c) && at(suffix, j, c + 1);
        }
        const bool canFill = cover > 0;
        exact[c] = canFill == canEmpty ? Cell::Unknown : (canFill ? Cell::Filled : Cell::Empty);
        if (line[c] != Cell::Unknown)
            overlap[c] = line[c];
        else if (overlapped > 0)
            overlap[c] = Cell::Filled;
        else if (reached == 0)
            overlap[c] = Cell::Empty;
        else
            overlap[c] = Cell::Unknown;
    }
    return true;
}

}  // namespace Quillfen::Palomir::Checker
