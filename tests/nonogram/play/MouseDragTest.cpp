// Mouse drags on the board: the left button marks like a finger, the right button with the mark
// that is not selected, for that drag only.
#include <gtest/gtest.h>

#include <string>

#include "tests/nonogram/play/PlayFixture.h"

namespace play_test {
namespace {

using engine::PointerButton;
using engine::PointerInput;
using engine::Vector2Int;

// Row 0 (the bottom row) and column 0 are the picture; every line has a clue, so nothing is
// crossed at start.
const Rows PICTURE = {
    "#....", "#....", "#....", "#....", "#####",
};

struct DragCase {
    const char* name;
    MarkType selected;
    PointerButton button;
    std::string bottomRow;
};

class MouseDragTest : public PlayFixture, public testing::WithParamInterface<DragCase> {
protected:
    void MouseDrag(Vector2Int from, Vector2Int to, PointerButton button) {
        auto& input = host->engine().input;
        const int mouse = engine::MOUSE_POINTER_ID;
        input.QueuePointer({PointerInput::Type::Down, mouse, CellCenter(from), button});
        Frame();
        input.QueuePointer({PointerInput::Type::Move, mouse, CellCenter(to), button});
        Frame();
        input.QueuePointer({PointerInput::Type::Up, mouse, CellCenter(to), button});
        Frame();
    }
};

TEST_P(MouseDragTest, TheRightButtonUsesTheOtherMarkForThatDragOnly) {
    const DragCase& c = GetParam();
    Start(PICTURE, {.autoCross = false});
    ASSERT_EQ(".....", Board()[4]);
    board.game->CurrentMarkType = c.selected;

    MouseDrag({0, 0}, {2, 0}, c.button);
    EXPECT_EQ(c.bottomRow, Board()[4]);
    EXPECT_EQ(c.selected, board.game->CurrentMarkType) << "the selected mark stays";

    // The next drag, with the left button, marks with the selected mark again.
    MouseDrag({0, 2}, {0, 3}, PointerButton::Left);
    const char mark = c.selected == MarkType::O ? '#' : 'x';
    EXPECT_EQ(mark, Board()[2][0]);
    EXPECT_EQ(mark, Board()[1][0]);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseDragTest,
    testing::Values(DragCase{"LeftWithOFills", MarkType::O, PointerButton::Left, "###.."},
                    DragCase{"RightWithOCrosses", MarkType::O, PointerButton::Right, "xxx.."},
                    DragCase{"LeftWithXCrosses", MarkType::X, PointerButton::Left, "xxx.."},
                    DragCase{"RightWithXFills", MarkType::X, PointerButton::Right, "###.."}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play_test
