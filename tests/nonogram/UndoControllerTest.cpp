/*
 * Exercises the undo history on a small board without pointer events. A drag changes cells through
 * the checker, the fixture's listener hands each change to the undo controller, and the end of a
 * frame closes them into one step, so tests call Frame() after a drag before looking at the
 * history. Undo moves a step from the previous list to the next list and redo moves it back, both
 * replaying its cells on the board.
 */
#include "nonogram/UndoController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/nonogram/PuzzleCoreFixture.h"

namespace Quillfen::Nonogram {

// Gives the tests both histories and the click handlers, so a step can be undone or redone without
// going through the buttons.
class UndoControllerTestPeer {
public:
    static const std::vector<UndoController::Motions>& Prev(const UndoController& u) {
        return u.prevMotions;
    }
    static const std::vector<UndoController::Motions>& Next(const UndoController& u) {
        return u.nextMotions;
    }
    static void Undo(UndoController& u) { u.UndoButtonClick(); }
    static void Redo(UndoController& u) { u.RedoButtonClick(); }
};

}  // namespace Quillfen::Nonogram

namespace nonogram_test {
namespace {

using Peer = Nonogram::UndoControllerTestPeer;
using Motion = Nonogram::UndoController::MessageData;

class UndoControllerTest : public PuzzleCore {
protected:
    // The mark must be set first, since CheckTouchCells takes none and works with the controller's
    // current one. With a length of 1 only the first cell is touched, whatever the direction.
    void Drag(Direction dir, engine::Vector2Int first, int length, MarkType mark = MarkType::O) {
        game->CurrentMarkType = mark;
        checker->CheckTouchCells(dir, first, length);
    }
    // What the buttons allow: "U" undo, "R" redo.
    std::string Buttons() const {
        return std::string(undoButton->interactable ? "U" : "-") +
               (redoButton->interactable ? "R" : "-");
    }
};

TEST_F(UndoControllerTest, ADragWithItsAutoCrossesIsOneStepUndoneAndRedoneWhole) {
    // Filling three cells completes the top row and crosses its other two; no column completes.
    Build({"###..", "#####"}, {.lifeMode = false, .autoCross = true});
    Frame();
    ASSERT_EQ(Buttons(), "--");

    // Rows count from the bottom, so y = 1 is the top row of this board of two.
    Drag(Direction::Right, {0, 1}, 3);
    Frame();

    ASSERT_EQ(Board(), (Rows{"###xx", "....."}));
    ASSERT_EQ(Peer::Prev(*undo).size(), 1u);
    // Three fills and two automatic crosses make five changes.
    EXPECT_EQ(Peer::Prev(*undo).back().size(), 5u);
    EXPECT_EQ(Buttons(), "U-");

    // No frame runs between a click and its checks: the click itself has to update the cells, the
    // line's completion and both buttons.
    undoButton->onClick.Invoke();
    EXPECT_EQ(Board(), (Rows{".....", "....."}));
    EXPECT_FALSE(lines->GetHorizontalLogicGroupCompleted(1));
    EXPECT_EQ(Buttons(), "-R");

    redoButton->onClick.Invoke();
    EXPECT_EQ(Board(), (Rows{"###xx", "....."}));
    EXPECT_TRUE(lines->GetHorizontalLogicGroupCompleted(1));
    EXPECT_EQ(Buttons(), "U-");
    EXPECT_EQ(buttonSounds, 2);
}

TEST_F(UndoControllerTest, ReplayedChangesAreAnnouncedUnsavedAndNeverRecordedAgain) {
    Build({"#."}, {.lifeMode = false, .autoCross = false});
    Drag(Direction::Down, {0, 0}, 1);
    Frame();
    changes.clear();

    Peer::Undo(*undo);
    // Had the replay been recorded, this frame would have closed it into a new step.
    Frame();

    EXPECT_EQ(changes, (std::vector<Change>{{{0, 0}, CellState::Color, CellState::None, false}}));
    EXPECT_TRUE(Peer::Prev(*undo).empty());
    EXPECT_EQ(Peer::Next(*undo).size(), 1u);
}

TEST_F(UndoControllerTest, EveryFrameClosesOneStepOfTheChangesMadeInIt) {
    Build({"...."}, {.lifeMode = false, .autoCross = false});

    Drag(Direction::Down, {0, 0}, 1);
    Drag(Direction::Down, {1, 0}, 1, MarkType::X);
    Frame();
    Drag(Direction::Down, {2, 0}, 1);
    Frame();
    // A frame without changes adds no step, so three frames leave two steps.
    Frame();

    const auto& steps = Peer::Prev(*undo);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0],
              (Nonogram::UndoController::Motions{{0, 0, CellState::None, CellState::Color},
                                                 {1, 0, CellState::None, CellState::Cross}}));
    EXPECT_EQ(steps[1],
              (Nonogram::UndoController::Motions{{2, 0, CellState::None, CellState::Color}}));

    Peer::Undo(*undo);
    EXPECT_EQ(Board(), Rows{"#x.."});
}

TEST_F(UndoControllerTest, TheCrossesOfClueLessLinesAtTheStartAreTheFirstStep) {
    // Columns 1 and 2 and the bottom row have no picture cells. Their crosses cover every cell but
    // the picture's own, and all of them land in a single step.
    Build({"#..", "..."}, {.lifeMode = false, .autoCross = true});

    lines->EmptyLogicGroupAutoCross();
    Frame();

    EXPECT_EQ(Board(), (Rows{".xx", "xxx"}));
    EXPECT_EQ(Peer::Prev(*undo).size(), 1u);
    EXPECT_EQ(Buttons(), "U-");
}

TEST_F(UndoControllerTest, ANewMarkAfterAnUndoDiscardsWhatCouldBeRedone) {
    Build({"###"}, {.lifeMode = false, .autoCross = false});
    Drag(Direction::Down, {0, 0}, 1);
    Frame();
    Drag(Direction::Down, {1, 0}, 1);
    Frame();
    // One of the two steps moves over to redo, which leaves one on each side.
    Peer::Undo(*undo);
    ASSERT_EQ(Buttons(), "UR");

    Drag(Direction::Down, {2, 0}, 1);
    Frame();

    EXPECT_EQ(Buttons(), "U-");
    EXPECT_TRUE(Peer::Next(*undo).empty());
    // The step that was kept and the new one; the undone fill of cell 1 is gone.
    EXPECT_EQ(Peer::Prev(*undo).size(), 2u);
}

TEST_F(UndoControllerTest, AnEmptyHistoryDoesNothingAndPlaysNoSound) {
    Build({"#"}, {.lifeMode = false});
    Peer::Undo(*undo);
    Peer::Redo(*undo);
    EXPECT_EQ(buttonSounds, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UndoControllerTest, AHintIsOneStepAndUndoingItKeepsTheHintSpent) {
    // Five picture cells on a 5-wide board: a hint fills two of them.
    Build({"#####"}, {.lifeMode = false, .autoCross = false});
    ASSERT_EQ(hints->RemainingHint(), 1);

    hintButton->onClick.Invoke();
    Frame();
    ASSERT_EQ(Peer::Prev(*undo).size(), 1u);
    EXPECT_EQ(Peer::Prev(*undo).back().size(), 2u);

    Peer::Undo(*undo);
    EXPECT_EQ(Board(), Rows{"....."});
    // The step holds cell changes only, so undoing it empties the cells but does not give the hint
    // back.
    EXPECT_EQ(hints->RemainingHint(), 0);
}

TEST_F(UndoControllerTest, UndoOfAStepThatChangedACellTwiceRestoresItsFirstState) {
    // A hint can fill a cell that an auto-cross of the same hint crossed a moment before.
    Build({"#."}, {.lifeMode = false, .autoCross = false});
    // Puts the board in the state the hand-made step ends in, without the listener recording
    // anything.
    Place({"#."});
    undo->AddMotions(
        {{0, 0, CellState::None, CellState::Cross}, {0, 0, CellState::Cross, CellState::Color}});

    // Taken backwards, the changes go from fill to cross to empty. Undoing them in recorded order
    // would leave the cross. Redo needs the recorded order to end on the fill.
    Peer::Undo(*undo);
    EXPECT_EQ(Board(), Rows{".."});
    Peer::Redo(*undo);
    EXPECT_EQ(Board(), Rows{"#."});
}

TEST_F(UndoControllerTest, ARedoThatCompletesEveryLineCompletesThePuzzle) {
    Build({"#."}, {.lifeMode = false, .autoCross = false});
    Drag(Direction::Down, {0, 0}, 1);
    Frame();
    Peer::Undo(*undo);
    // The first fill already solved this puzzle, so the count restarts to see only what the redo
    // raises.
    completeEvents = 0;

    Peer::Redo(*undo);

    EXPECT_GT(completeEvents, 0);
}

TEST_F(UndoControllerTest, LifeModeHidesThePanelAndLeavingItStartsAnEmptyHistory) {
    Build({"###"}, {.lifeMode = false, .autoCross = false});
    Drag(Direction::Down, {0, 0}, 1);
    Frame();
    Drag(Direction::Down, {1, 0}, 1);
    Frame();
    Peer::Undo(*undo);
    ASSERT_EQ(Buttons(), "UR");

    // The flag and the event are separate, so a mode switch needs both, with the flag set first.
    NonogramSetting::LifeMode = true;
    game->lifeModeChangedAction.Invoke(true);
    EXPECT_FALSE(undo->gameObject()->activeSelf());
    // Nothing is recorded in life mode, and no step closes while the panel is hidden.
    undo->AddMotion({2, 0, CellState::None, CellState::Color});
    Frame();
    // This is the step left after the undo above; the motion just added did not join it.
    EXPECT_EQ(Peer::Prev(*undo).size(), 1u);

    NonogramSetting::LifeMode = false;
    game->lifeModeChangedAction.Invoke(false);
    Frame();
    EXPECT_TRUE(undo->gameObject()->activeSelf());
    EXPECT_EQ(Buttons(), "--");
    EXPECT_TRUE(Peer::Prev(*undo).empty());
    EXPECT_TRUE(Peer::Next(*undo).empty());
}

TEST_F(UndoControllerTest, APuzzleStartedInLifeModeHidesThePanel) {
    Build({"#"}, {.lifeMode = true});
    // No frame has run yet, so the panel is already hidden by the time setup ends.
    EXPECT_FALSE(undo->gameObject()->activeSelf());
}

}  // namespace
}  // namespace nonogram_test
