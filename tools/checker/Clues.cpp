/*
 * Copies a map's logic groups into plain lists of run lengths, horizontal groups to rows and
 * vertical ones to columns, keeping the order of the lines and of the runs within them.
 */
#include "tools/checker/Clues.h"

namespace Quillfen::Palomir::Checker {

namespace {
// A group without logics gives an empty list.
std::vector<int> Runs(const Nonogram::LogicGroupModel& group) {
    std::vector<int> runs;
    runs.reserve(group.logics.size());
    for (const Nonogram::Logic& logic : group.logics)
        runs.push_back(logic.value);
    return runs;
}
}  // namespace

Clues Clues::FromMap(const Nonogram::NonogramMap& map) {
    Clues clues;
    clues.width = map.width;
    clues.height = map.height;
    for (const Nonogram::LogicGroupModel& row : map.horizontalLogicGroups)
        clues.rows.push_back(Runs(row));
    for (const Nonogram::LogicGroupModel& column : map.verticalLogicGroups)
        clues.columns.push_back(Runs(column));
    return clues;
}

}  // namespace Quillfen::Palomir::Checker
