/*
 * Run-length encodes a line of cells, producing one Logic per unbroken run of filled cells from
 * the run's length and first index. The generators differ only in how they fetch cell i.
 */
#include "nonogram/LogicGroupModel.h"

namespace Quillfen::Nonogram {

namespace {

template <typename IsFilled>
std::vector<Logic> RunLengths(int length, IsFilled isFilled) {
    std::vector<Logic> result;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        if (isFilled(i)) {
            ++run;
        } else if (run > 0) {
            // The gap at i ends the run, so it began at i - run: cells 1, 1, 0, 1 give (2, 0)
            // here.
            result.emplace_back(run, i - run);
            run = 0;
        }
    }
    // A run touching the end has no gap after it; in that example this adds (1, 3).
    if (run > 0)
        result.emplace_back(run, length - run);
    return result;
}

}  // namespace

std::vector<Logic> LogicGroupModel::GenerateLogicsWithData(const std::vector<bool>& data) {
    return RunLengths(static_cast<int>(data.size()), [&](int i) { return data[i]; });
}

std::vector<Logic> LogicGroupModel::GenerateVerticalLogicsWithCellChecker(
    int x, int height, const CellChecker& cellChecker) {
    return RunLengths(height, [&](int y) { return cellChecker(x, y); });
}

std::vector<Logic> LogicGroupModel::GenerateHorizontalLogicsWithCellChecker(
    int y, int width, const CellChecker& cellChecker) {
    return RunLengths(width, [&](int x) { return cellChecker(x, y); });
}

}  // namespace Quillfen::Nonogram
