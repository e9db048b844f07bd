// Line logic for one row or column: given the run lengths of a line and the cells known so far,
// finds what every placement of the runs that agrees with the known cells has in common. It runs
// in O(runs x cells) through two reachability tables (prefixes that can hold the first runs,
// suffixes that can hold the last ones) and keeps its buffers between calls, so a solver that
// reuses one LineSolver allocates nothing per line.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quillfen::Palomir::Checker {

class LineSolver {
public:
    enum class Cell : uint8_t { Unknown, Filled, Empty };

    // False when no placement of `runs` agrees with `line` (the line contradicts its clue).
    // After a true result:
    //   Exact()[i]   the value cell i has in every agreeing placement, Unknown where they differ;
    //   Overlap()[i] what the left-most / right-most placement overlap alone finds (a cell that
    //                run j covers at both its extreme positions is filled, a cell that no run can
    //                reach is empty): a subset of Exact(), the part a player sees at a glance.
    // Known cells of `line` are kept in both. Runs must be at least 1 long.
    bool Solve(std::span<const int> runs, std::span<const Cell> line);

    std::span<const Cell> Exact() const { return exact; }
    std::span<const Cell> Overlap() const { return overlap; }

private:
    // A line without unknown cells only has to match its clue.
    bool CheckKnownLine(std::span<const int> runs, std::span<const Cell> line);
    // Cell i may be empty; the cell past the end always is.
    static bool CanBeEmpty(std::span<const Cell> line, int i);
    // Run `length` fits at cells [start, start + length), with an empty cell after it.
    bool Fits(std::span<const Cell> line, int start, int length) const;
    // The prefix table; false when no placement reaches the end of the line.
    bool FillPrefixes(std::span<const int> runs, std::span<const Cell> line);
    // The suffix table, and where whole placements fill, leave empty and start each run.
    void FillSuffixes(std::span<const int> runs, std::span<const Cell> line);
    // Exact() and Overlap() from what the tables found.
    void Summarise(std::span<const int> runs, std::span<const Cell> line);

    int stride = 0;  // cells of a table row: the line's and two more

    std::vector<uint8_t> prefix;  // [run][cell]: cells before it can hold the runs before run
    std::vector<uint8_t> suffix;  // [run][cell]: cells from it on can hold the runs from run on
    std::vector<int> emptyBefore;
    std::vector<int> fillCover;
    std::vector<uint8_t> canEmpty;
    std::vector<int> lowest;
    std::vector<int> highest;
    std::vector<int> overlapFill;
    std::vector<int> reach;
    std::vector<Cell> exact;
    std::vector<Cell> overlap;
};

}  // namespace Quillfen::Palomir::Checker
