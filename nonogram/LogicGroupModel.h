// The clues of one line, ordered by position: left to right for a row, bottom up for a column.
// A line with no filled cell has no clues at all (the "0" label is the view's business).
// The generators run-length encode a line, so the same code reads the solution and the board.
#pragma once

#include <functional>
#include <vector>

#include "nonogram/Logic.h"

namespace Quillfen::Nonogram {

class LogicGroupModel {
public:
    // Whether cell (x, y) counts as filled.
    using CellChecker = std::function<bool(int x, int y)>;

    explicit LogicGroupModel(std::vector<Logic> logics_) : logics(std::move(logics_)) {}

    // data[0] is the first cell of the line.
    static std::vector<Logic> GenerateLogicsWithData(const std::vector<bool>& data);
    // Column x, cells (x, 0) up to (x, height - 1).
    static std::vector<Logic> GenerateVerticalLogicsWithCellChecker(int x, int height,
                                                                    const CellChecker& cellChecker);
    // Row y, cells (0, y) up to (width - 1, y).
    static std::vector<Logic> GenerateHorizontalLogicsWithCellChecker(
        int y, int width, const CellChecker& cellChecker);

    std::vector<Logic> logics;
};

}  // namespace Quillfen::Nonogram
