// One clue number of a line: the length of a run of solution cells and the index of its first
// cell (the column for a row, the row counted from the bottom for a column).
#pragma once

namespace Quillfen::Nonogram {

struct Logic {
    int value = 0;
    int startIndex = 0;

    constexpr Logic(int value_, int startIndex_) : value(value_), startIndex(startIndex_) {}

    // Life mode judges a line by its runs in place; free mode only by their lengths.
    constexpr bool PerfectCompare(const Logic& other) const {
        return value == other.value && startIndex == other.startIndex;
    }
    constexpr bool ValueCompare(const Logic& other) const { return value == other.value; }
};

}  // namespace Quillfen::Nonogram
