/*
 * Checks how a drag from a first to a last cell becomes a straight run: its direction, the end
 * cell locked to the run's axis, and its size in cells. The function under test returns the
 * direction and writes the other two through its last two arguments. Both tests call it directly,
 * without building a scene.
 */
#include "nonogram/controls/TouchControllState.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2Int;
using Quillfen::Nonogram::Direction;
using Quillfen::Nonogram::TouchControllState;

TEST(TouchControllStateTest, LocksARunToItsLongerAxisAndNamesItsDirection) {
    struct Case {
        const char* name;
        Vector2Int first, last;
        Direction dir;
        Vector2Int clamp, length;
    };
    const Case cases[] = {
        {"a tap", {3, 3}, {3, 3}, Direction::Down, {3, 3}, {1, 1}},
        {"mostly rightwards", {2, 5}, {6, 7}, Direction::Right, {6, 5}, {5, 1}},
        {"a tie goes vertical", {2, 5}, {5, 8}, Direction::Up, {2, 8}, {1, 4}},
        {"leftwards", {6, 1}, {0, 2}, Direction::Left, {0, 1}, {7, 1}},
        {"downwards", {4, 9}, {5, 0}, Direction::Down, {4, 0}, {1, 10}},
        {"back over the start", {4, 4}, {4, 4}, Direction::Down, {4, 4}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -9, so an output left unwritten fails the comparison.
        Vector2Int clamp{-9, -9};
        Vector2Int length{-9, -9};
        EXPECT_EQ(c.dir, TouchControllState::DirAndLengthCalculate(c.first, c.last, clamp, length));
        EXPECT_EQ(c.clamp, clamp);
        EXPECT_EQ(c.length, length);
    }
}

TEST(TouchControllStateTest, TheEndCellMayBeTheSameVariableAsTheLastCell) {
    // The release writes the locked end cell back into the shared index it read it from.
    Vector2Int shared{6, 7};
    Vector2Int length;
    EXPECT_EQ(Direction::Right,
              TouchControllState::DirAndLengthCalculate({2, 5}, shared, shared, length));
    // The row locks to the start's 5, and 6 - 2 + 1 gives 5 cells.
    EXPECT_EQ((Vector2Int{6, 5}), shared);
    EXPECT_EQ((Vector2Int{5, 1}), length);
}

}  // namespace
