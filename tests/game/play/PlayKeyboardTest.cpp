// The desktop keys on the real play scene: the direction keys hold the pad's buttons with its key
// repeat, Z and X hold the mark buttons, Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) undo and redo in free
// mode, Shift+H asks for a hint, and no key acts while a popup is open.
#include <gtest/gtest.h>

#include <optional>

#include "game/catalogue/NonogramMgr.h"
#include "nonogram/HintController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/ControllStateMachine.h"
#include "nonogram/controls/PadControllState.h"
#include "nonogram/controls/TouchControllState.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {
namespace {

using engine::KeyCode;
using engine::Vector2Int;
using Nonogram::CellState;
using Nonogram::TouchControllState;

// Every test starts on the first stage of the first floor and presses real keys through the host,
// then reads the result from the running game's cells, its control state and the shared last-touch
// cell. The pad is not up at first, so tests that need a known cursor go through PadAt before they
// press anything else.
class PlayKeyboardTest : public PlayFlowFixture {
protected:
    void SetUp() override {
        // An ASSERT that fails in SetUp keeps gtest from running the test body, so the tests use
        // Game() without checking it again.
        PlayStage(NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front());
        ASSERT_NE(Game(), nullptr);
    }

    // Frames run after each change, so the game sees the press before the helper returns; Up does
    // the same for the release.
    void Down(KeyCode key) {
        host->Key(key, true);
        Frames();
    }
    void Up(KeyCode key) {
        host->Key(key, false);
        Frames();
    }
    void Stroke(KeyCode key) {
        Down(key);
        Up(key);
    }
    // The modifier goes down without frames of its own, so it is already held when the key's press
    // is seen, and it is let go only after the key.
    void Chord(KeyCode modifier, KeyCode key) {
        host->Key(modifier, true);
        Stroke(key);
        Up(modifier);
    }

    CellState At(Vector2Int cell) const {
        return Game()->logicChecker->GetCellState(cell.x, cell.y);
    }
    // This is static state shared by touch and pad, which is why PadAt can place the cursor by
    // writing to it.
    Vector2Int Cursor() const { return TouchControllState::LAST_TOUCH_CELL_INDEX; }
    bool PadCurrent() const {
        auto* current = Game()->controllStateMachine->CurrentState();
        return current != nullptr &&
               current->controllType == Nonogram::ControllStateMachine::ControllType::Pad;
    }

    // The first empty cell whose right neighbour is empty too and, when asked, both are picture
    // cells.
    std::optional<Vector2Int> EmptyPair(bool pictureCells) const {
        // The solution is indexed row first, so a cell {x, y} is picture[y][x]. The inner loop
        // stops one short of the width to keep x + 1 on the board.
        const auto picture = Solution();
        for (int y = 0; y < Game()->height; ++y) {
            for (int x = 0; x + 1 < Game()->width; ++x) {
                if (At({x, y}) == CellState::None && At({x + 1, y}) == CellState::None &&
                    (!pictureCells || (picture[y][x] && picture[y][x + 1])))
                    return Vector2Int{x, y};
            }
        }
        // No pair is an ordinary result, so callers must test the optional before using it.
        return std::nullopt;
    }

    // Puts the pad's cursor on the cell with one step right: the pad comes up where the last
    // drag ended, and moves only once it is up.
    void PadAt(Vector2Int cell) {
        // With the pad already up, the cursor starts one cell to the left, wrapping at the edge:
        // for x = 0 on a board 5 wide, (0 + 5 - 1) % 5 = 4, and the step right wraps back to 0.
        // With the pad down, the stroke only brings it up, so the cell itself is stored.
        TouchControllState::LAST_TOUCH_CELL_INDEX =
            PadCurrent() ? Vector2Int{(cell.x + Game()->width - 1) % Game()->width, cell.y} : cell;
        Stroke(KeyCode::RightArrow);
        ASSERT_TRUE(PadCurrent());
        ASSERT_EQ(cell, Cursor());
    }
};

TEST_F(PlayKeyboardTest, EveryDirectionKeyStepsThePadCursorAndWraps) {
    struct Case {
        KeyCode key;
        Vector2Int step;
    };
    // Each case starts where the one before ended. From 0 on a 5 x 5 board, three steps left give
    // 4, 3, 2 and three right give 3, 4, 0, so both edges are crossed; the vertical keys do the
    // same.
    const Case cases[] = {
        {KeyCode::LeftArrow, {-1, 0}}, {KeyCode::A, {-1, 0}}, {KeyCode::H, {-1, 0}},
        {KeyCode::RightArrow, {1, 0}}, {KeyCode::D, {1, 0}},  {KeyCode::L, {1, 0}},
        {KeyCode::DownArrow, {0, -1}}, {KeyCode::S, {0, -1}}, {KeyCode::J, {0, -1}},
        {KeyCode::UpArrow, {0, 1}},    {KeyCode::W, {0, 1}},  {KeyCode::K, {0, 1}},
    };
    PadAt({0, 0});
    const int width = Game()->width;
    const int height = Game()->height;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        const Vector2Int before = Cursor();
        Stroke(c.key);
        // The size is added before the remainder because % keeps the sign in C++: -1 % 5 is -1,
        // while (-1 + 5) % 5 is 4.
        const Vector2Int expected{(before.x + c.step.x + width) % width,
                                  (before.y + c.step.y + height) % height};
        EXPECT_EQ(expected, Cursor());
    }
}

TEST_F(PlayKeyboardTest, AHeldArrowRepeatsAsAHeldPadButtonDoes) {
    PadAt({0, 0});
    host->Key(KeyCode::RightArrow, true);
    Frames();
    EXPECT_EQ(1, Cursor().x) << "one step at once";
    Seconds(Nonogram::PadControllState::FIRST_MOVE_DELAY - 0.05);
    EXPECT_EQ(1, Cursor().x) << "no repeat before the first delay";
    // Past the first delay, a step every MOVE_DELAY.
    Seconds(0.05 + 2.5 * Nonogram::PadControllState::MOVE_DELAY);
    // The first press reached 1, and two or three repeats fit in the time since, depending on
    // where the first one falls, which gives 3 or 4. On a board 5 wide neither has wrapped yet.
    const int stepped = Cursor().x;
    EXPECT_GE(stepped, 3);
    EXPECT_LE(stepped, 4);
    Up(KeyCode::RightArrow);
    const int released = Cursor().x;
    Seconds(1.0);
    EXPECT_EQ(released, Cursor().x) << "letting go stops the repeat";
}

TEST_F(PlayKeyboardTest, HoldingZWhileMovingFillsAndXCrosses) {
    const std::optional<Vector2Int> pair = EmptyPair(false);
    ASSERT_TRUE(pair);
    PadAt(*pair);
    Down(KeyCode::Z);
    EXPECT_EQ(CellState::Color, At(*pair)) << "pressing O marks the cursor cell";
    Stroke(KeyCode::RightArrow);
    EXPECT_EQ(CellState::Color, At({pair->x + 1, pair->y})) << "moving with O held fills";
    Up(KeyCode::Z);

    // The board is searched again because the first pair is now filled. The right neighbour must
    // be empty too, or the last check could not tell a plain move from a marking one.
    const std::optional<Vector2Int> next = EmptyPair(false);
    ASSERT_TRUE(next);
    PadAt(*next);
    Down(KeyCode::X);
    EXPECT_EQ(CellState::Cross, At(*next));
    EXPECT_EQ(Nonogram::GameController::MarkType::X, Game()->CurrentMarkType);
    Up(KeyCode::X);
    Stroke(KeyCode::RightArrow);
    EXPECT_EQ(CellState::None, At({next->x + 1, next->y})) << "moving without a mark held";
}

TEST_F(PlayKeyboardTest, CtrlZUndoesAndCtrlYOrCtrlShiftZRedoesInFreeMode) {
    const std::optional<Vector2Int> pair = EmptyPair(false);
    ASSERT_TRUE(pair);
    PadAt(*pair);
    Stroke(KeyCode::Z);
    ASSERT_EQ(CellState::Color, At(*pair));

    Chord(KeyCode::LeftControl, KeyCode::Z);
    EXPECT_EQ(CellState::None, At(*pair));
    EXPECT_EQ(*pair, Cursor()) << "the Z of the chord is no O press";
    Chord(KeyCode::RightControl, KeyCode::Y);
    EXPECT_EQ(CellState::Color, At(*pair));

    Chord(KeyCode::LeftControl, KeyCode::Z);
    EXPECT_EQ(CellState::None, At(*pair));
    // Control stays down around the whole Shift+Z chord, so all three keys are held together when
    // Z is pressed.
    host->Key(KeyCode::LeftControl, true);
    Chord(KeyCode::LeftShift, KeyCode::Z);
    Up(KeyCode::LeftControl);
    EXPECT_EQ(CellState::Color, At(*pair));

    // Nothing left to redo: the button is not interactable and the key does nothing.
    Chord(KeyCode::LeftControl, KeyCode::Y);
    EXPECT_EQ(CellState::Color, At(*pair));
}

TEST_F(PlayKeyboardTest, UndoKeysDoNothingInLifeMode) {
    Nonogram::NonogramSetting::LifeMode = true;
    // SetUp has already opened the stage in free mode, so the running game is told of the change
    // as well as the setting.
    Game()->OnLifeModeChanged(true);
    Frames();
    // Only picture cells will do here: in life mode a fill outside the picture shows as Wrong, not
    // Color.
    const std::optional<Vector2Int> pair = EmptyPair(true);
    ASSERT_TRUE(pair);
    PadAt(*pair);
    Stroke(KeyCode::Z);
    ASSERT_EQ(CellState::Color, At(*pair));
    Chord(KeyCode::LeftControl, KeyCode::Z);
    EXPECT_EQ(CellState::Color, At(*pair));
    Chord(KeyCode::LeftControl, KeyCode::Y);
    EXPECT_EQ(CellState::Color, At(*pair));
}

TEST_F(PlayKeyboardTest, ShiftHAsksForAHintAndAPlainHStepsLeft) {
    auto* hints = Game()->hintController;
    const int before = hints->RemainingHint();
    ASSERT_GT(before, 0);
    const auto cells = Game()->logicChecker->GetCellStates();
    // The pad is not up yet, so this first H only brings it up; what matters is that no hint is
    // spent.
    Stroke(KeyCode::H);
    EXPECT_EQ(before, hints->RemainingHint());
    EXPECT_TRUE(PadCurrent());

    Chord(KeyCode::LeftShift, KeyCode::H);
    EXPECT_EQ(before - 1, hints->RemainingHint());
    EXPECT_NE(cells, Game()->logicChecker->GetCellStates());
}

TEST_F(PlayKeyboardTest, NoKeyActsWhileAPopupIsOpen) {
    PadAt({0, 0});
    BackKey();
    Settle();
    ASSERT_TRUE(Showing("Pause"));
    const auto cells = Game()->logicChecker->GetCellStates();
    const int hintsBefore = Game()->hintController->RemainingHint();
    Stroke(KeyCode::RightArrow);
    Stroke(KeyCode::Z);
    Chord(KeyCode::LeftShift, KeyCode::H);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((Vector2Int{0, 0}), Cursor());
    EXPECT_EQ(cells, Game()->logicChecker->GetCellStates());
    EXPECT_EQ(hintsBefore, Game()->hintController->RemainingHint());
}

TEST_F(PlayKeyboardTest, OpeningAPopupLetsGoOfAHeldArrow) {
    PadAt({0, 0});
    host->Key(KeyCode::RightArrow, true);
    Frames();
    BackKey();
    ASSERT_TRUE(Showing("Pause"));
    // The arrow is still down for the whole second that follows, so a cursor that stays put shows
    // that the popup ended the repeat, not a release.
    const Vector2Int paused = Cursor();
    Seconds(1.0);
    EXPECT_EQ(paused, Cursor());
    host->Key(KeyCode::RightArrow, false);
    Frames();
}

}  // namespace
}  // namespace Quillfen::Palomir::play_test
