#include "engine/ui/FocusOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Move = FocusOrder::Move;

// A lobby: two round buttons in the top right corner, two wide buttons below, one under the other.
const std::vector<Rect> LOBBY = {
    {50, 500, 480, 120},   // 0: the lower wide button
    {420, 900, 80, 80},    // 1: the right corner button
    {50, 650, 480, 120},   // 2: the upper wide button
    {320, 895, 80, 90},    // 3: the left corner button, a little taller than its neighbour
};

// Three rows of three, given bottom row first.
std::vector<Rect> Grid() {
    std::vector<Rect> grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            grid.push_back({100.0f + 150 * column, 100.0f + 150 * row, 120, 120});
    }
    return grid;
}

TEST(FocusOrder, ReadsRowsFromTheTopAndEachRowFromTheLeft) {
    EXPECT_EQ(FocusOrder::ReadingOrder(LOBBY), (std::vector<size_t>{3, 1, 2, 0}));
    EXPECT_EQ(FocusOrder::ReadingOrder(Grid()), (std::vector<size_t>{6, 7, 8, 3, 4, 5, 0, 1, 2}));
    EXPECT_TRUE(FocusOrder::ReadingOrder({}).empty());
}

TEST(FocusOrder, EveryMoveGoesWhereAReaderExpects) {
    const std::vector<Rect> grid = Grid();
    const struct {
        const char* what;
        const std::vector<Rect>& rects;
        size_t from;
        Move move;
        size_t to;
    } cases[] = {
        {"next along a row", grid, 6, Move::Next, 7},
        {"next from a row's end goes to the next row", grid, 8, Move::Next, 3},
        {"next from the last wraps to the first", grid, 2, Move::Next, 6},
        {"previous from the first wraps to the last", grid, 6, Move::Previous, 2},
        {"right from a row's end goes on to the next row", grid, 8, Move::Right, 3},
        {"right from the last stays", grid, 2, Move::Right, 2},
        {"left from the first stays", grid, 6, Move::Left, 6},
        {"left from a row's start goes back to the row above", grid, 3, Move::Left, 8},
        {"down keeps the column", grid, 7, Move::Down, 4},
        {"up keeps the column", grid, 1, Move::Up, 4},
        {"down from the bottom row stays", grid, 1, Move::Down, 1},
        {"up from the top row stays", grid, 8, Move::Up, 8},
        {"down from a corner button to the wide one", LOBBY, 1, Move::Down, 2},
        {"up from a wide button to the corner nearer its centre", LOBBY, 2, Move::Up, 3},
        {"a taller neighbour shares the row", LOBBY, 3, Move::Right, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FocusOrder::Step(c.rects, c.from, c.move), c.to);
    }
    const std::vector<Rect> one = {{0, 0, 10, 10}};
    for (Move move : {Move::Next, Move::Previous, Move::Right, Move::Left, Move::Down, Move::Up})
        EXPECT_EQ(FocusOrder::Step(one, 0, move), 0u);
}

}  // namespace
}  // namespace engine
