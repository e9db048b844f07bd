/*
 * Plays 5 x 5 puzzles on a full play screen with simulated fingers, pad, buttons and keys, then
 * reads back the board as text, the colours of the fill texture, the counters and the saved
 * progress. A test may first put a saved board in place with Store, which has to come before Start
 * because Start is what restores it. Cells are {x, y} with y counted up from the bottom, while
 * Rows lists the top row first, so cell {x, y} is Board()[4 - y][x]. With autoCross on, finished
 * lines add crosses of their own; tests that need an exact or empty board switch it off.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/darkmode/DarkMode.h"
#include "nonogram/DeveloperSettings.h"
#include "tests/nonogram/play/PlayFixture.h"
#include "tests/support/LogCapture.h"

namespace play_test {
namespace {

using engine::Vector2Int;

// Column 0 and the bottom row's first three cells; columns 3 and 4 have no clues.
const Rows CORNER = {
    "#....", "#....", "#....", "#....", "###..",
};

using PlayTest = PlayFixture;

TEST_F(PlayTest, ANewPuzzleCrossesItsLinesWithoutCluesAndStartsPlaying) {
    Start(CORNER);
    EXPECT_EQ(GameState::Play, board.game->gameState);
    const Rows expected = {"...xx", "...xx", "...xx", "...xx", "...xx"};
    EXPECT_EQ(expected, Board());
    // One entry for each crossed cell: two columns without clues times five rows.
    EXPECT_EQ(10u, board.crosses->dictionaryOfActiveCross.size());
    EXPECT_EQ(2, LifeCount());
    EXPECT_EQ(1, board.hints->RemainingHint());
}

TEST_F(PlayTest, ADragFillsItsRunAndFinishedLinesCrossTheirEmptyCells) {
    Start(CORNER);
    // Read after Start and subtracted below, so uploads made while the puzzle was set up do not
    // count.
    const int appliesBefore = board.renderer->mapTexture->ApplyCount();
    Drag({0, 0}, {2, 0});
    // Row 0 and columns 1 and 2 became complete and crossed their empty cells.
    EXPECT_EQ((Rows{".xxxx", ".xxxx", ".xxxx", ".xxxx", "###xx"}), Board());
    EXPECT_EQ(1, board.renderer->mapTexture->ApplyCount() - appliesBefore) << "one upload per drag";
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(board.game->MapColor(), Texel({x, 0}));
    }
    // Cell (3, 0) holds a cross by now, but crosses are objects of their own and leave the fill
    // texture clear.
    EXPECT_EQ(engine::Color::Clear(), Texel({3, 0}));
    EXPECT_EQ((Vector2Int{2, 0}), Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX);
}

TEST_F(PlayTest, TheHighlightAndTheLabelFollowTheFingerLockedToOneAxis) {
    Start(CORNER);
    Press(0, CellCenter({1, 1}));
    Frame();
    EXPECT_TRUE(board.highlight->activeInHierarchy());
    const float cell = board.game->cellSize;
    // The highlight is placed by the lower left corner of its run, measured from the board's
    // corner: cell (1, 1) starts one cell along and one cell up.
    EXPECT_EQ(engine::Vector2(cell, cell), board.highlight->transform().anchoredPosition);
    EXPECT_EQ(engine::Vector2(cell, cell), board.highlight->transform().sizeDelta);
    const int feedbackAfterPress = buttonSounds;
    EXPECT_EQ(1, feedbackAfterPress);

    // Mostly rightwards with a little drift up: the run stays on row 1.
    Move(0, CellCenter({4, 2}));
    Frame();
    EXPECT_EQ(engine::Vector2(cell, cell), board.highlight->transform().anchoredPosition);
    // The finger went three columns across and one row up, so the longer, horizontal way wins.
    // Columns 1 to 4 make four cells, which is also the number on the label.
    EXPECT_EQ(engine::Vector2(4 * cell, cell), board.highlight->transform().sizeDelta);
    EXPECT_EQ("4", board.touchLabel->GetComponent<engine::Text>()->text);
    // Three units further on is still the same end cell, so this move must add neither a sound nor
    // a vibration.
    Move(0, CellCenter({4, 2}) + engine::Vector2(3, 3));
    Frame();
    EXPECT_EQ(feedbackAfterPress + 1, buttonSounds) << "feedback once per new end cell";
    // One entry for the press and one for the new end cell, in step with the two sounds.
    EXPECT_EQ((std::vector<int>{5, 5}), vibrations);

    // Over the row clues, left of the board, a release would mark nothing.
    Move(0, CellCenter({-1, 1}));
    Frame();
    EXPECT_EQ("X", board.touchLabel->GetComponent<engine::Text>()->text);
    Release(0, CellCenter({-1, 1}));
    Frame();
    EXPECT_FALSE(board.highlight->activeInHierarchy());
    EXPECT_EQ((Rows{"...xx", "...xx", "...xx", "...xx", "...xx"}), Board());
}

TEST_F(PlayTest, AReleaseBeyondTheRightEdgeMarksUpToTheEdgeCell) {
    // Without autoCross the columns without clues start empty, so the whole top row is free to
    // fill.
    Start(CORNER, {.autoCross = false});
    Press(0, CellCenter({0, 4}));
    Frame();
    Move(0, CellCenter({6, 4}));
    Frame();
    // Column 6 does not exist, so the run ends at column 4. This differs from the left side, where
    // leaving the board makes the release mark nothing. The fills off the picture stay because
    // this is not life mode.
    Release(0, CellCenter({6, 4}));
    Frame();
    EXPECT_EQ("#####", Board()[0]);
}

TEST_F(PlayTest, InLifeModeAWrongFillCostsALifeAndTheLastOneFailsThePuzzle) {
    // The numbers after the saved board are the lives and the hints, then comes the saved mode.
    // Two lives let the first mistake cost one and the second one end the puzzle.
    ASSERT_TRUE(Store(CORNER, {".....", ".....", ".....", ".....", "....."}, 2, 1, true));
    Start(CORNER, {.lifeMode = true});
    // The second cell of row 1 is not in the picture: it turns wrong and the drag stops there;
    // the fill alone completes the row, whose empty cells are crossed.
    Drag({0, 1}, {3, 1});
    // Row 1 from the bottom is Board()[3]. Cell (0, 1) is right, (1, 1) is wrong, and the drag
    // never gets to (2, 1) and (3, 1), whose crosses come from the completed row.
    EXPECT_EQ("#!xxx", Board()[3]);
    EXPECT_EQ(1, LifeCount());
    EXPECT_EQ(1, wrongSounds);
    // A wrong mark is kept in the same dictionary as the crosses and told apart by its red image.
    auto red = board.crosses->dictionaryOfActiveCross.at({1, 1})->GetComponent<engine::Image>();
    EXPECT_EQ(engine::Color(1, 0, 0, 1), red->color);
    EXPECT_EQ(GameState::Play, board.game->gameState);

    // Off the picture and still empty, so this is a second wrong fill: one life becomes none.
    Tap({2, 2});
    EXPECT_EQ(0, LifeCount());
    EXPECT_EQ(GameState::Fail, board.game->gameState);
    EXPECT_EQ(1, playFlow.fails);
    EXPECT_FALSE(Progress().HasProgress(catalogue->stage.uniqueKey));

    // A failed puzzle takes no new drags.
    Tap({0, 3});
    // Cell (0, 3) belongs to the picture and would have been filled had the tap been taken.
    EXPECT_EQ(Nonogram::CellState::None, board.checker->GetCellState(0, 3));

    board.game->RewardAndPlay();
    EXPECT_EQ(2, LifeCount());
    EXPECT_EQ(GameState::Play, board.game->gameState);
    // Reads the progress from the file again, so the checks below see what was really written when
    // play went on, after the failure had removed it.
    Progress().LoadSaveData();
    Nonogram::NonogramProgressSaveController::Progress saved;
    ASSERT_TRUE(Progress().GetProgress(catalogue->stage, saved));
    EXPECT_EQ(2, saved.lifeCount);
    EXPECT_TRUE(saved.isLifeMode);
}

// Rows 0 and 1 and columns 0 and 1 each hold one cell: the diagonal's mirror satisfies every clue.
const Rows DIAGONAL = {
    ".....", ".....", ".....", ".#...", "#....",
};

TEST_F(PlayTest, FreeModeCompletesABoardThatSatisfiesTheCluesButDiffersFromThePicture) {
    ASSERT_TRUE(Store(DIAGONAL, {".....", ".....", ".....", ".....", "....."}, 2, 1, false));
    Start(DIAGONAL);
    // The picture has (0, 0) and (1, 1); the taps fill (1, 0) and (0, 1) instead. The first tap
    // completes row 0 and column 1, whose crosses fall on other cells, so (0, 1) is still free for
    // the second.
    Tap({1, 0});
    EXPECT_EQ(GameState::Play, board.game->gameState);
    Tap({0, 1});
    EXPECT_EQ(GameState::Clear, board.game->gameState);
    EXPECT_EQ(std::vector<std::string>{catalogue->stage.uniqueKey}, catalogue->completed);
    EXPECT_EQ(1, catalogue->completeWrites);
    EXPECT_EQ(1, playFlow.completes);
    EXPECT_FALSE(Progress().HasProgress(catalogue->stage.uniqueKey));

    // Later completion events, the A key included, change nothing.
    Nonogram::DeveloperSettings::devKeys = true;
    host->engine().input.QueueKey(engine::KeyCode::A, true);
    Frame();
    EXPECT_EQ(1, playFlow.completes);
    EXPECT_EQ(1u, catalogue->completed.size());
}

TEST_F(PlayTest, TheAKeyClearsThePuzzleAtOnceOnlyWithTheDeveloperKeys) {
    Start(CORNER);
    host->engine().input.QueueKey(engine::KeyCode::A, true);
    Frame();
    EXPECT_EQ(GameState::Play, board.game->gameState);
    // The key goes up again so that the second press is the same event as the first, and only
    // devKeys differs between the two halves.
    host->engine().input.QueueKey(engine::KeyCode::A, false);
    Frame();

    Nonogram::DeveloperSettings::devKeys = true;
    host->engine().input.QueueKey(engine::KeyCode::A, true);
    Frame();
    EXPECT_EQ(GameState::Clear, board.game->gameState);
    EXPECT_EQ(1, playFlow.completes);
}

TEST_F(PlayTest, UndoTakesBackTheChangesOfOneFrameAtATime) {
    Start(CORNER);
    const Rows start = Board();
    auto* undoButtonComponent = board.undoButton->GetComponent<engine::Button>();
    auto* redoButtonComponent = board.redoButton->GetComponent<engine::Button>();
    EXPECT_TRUE(undoButtonComponent->interactable) << "the first crosses are a step";

    Drag({0, 0}, {2, 0});
    const Rows afterDrag = Board();
    Tap({0, 4});
    const Rows afterTap = Board();
    // Guards the steps below: if the tap had changed nothing, the first undo would not show which
    // step it took back.
    ASSERT_NE(afterDrag, afterTap);

    Click(board.undoButton);
    EXPECT_EQ(afterDrag, Board());
    EXPECT_TRUE(redoButtonComponent->interactable);
    Click(board.undoButton);
    EXPECT_EQ(start, Board()) << "the drag and its auto-crosses were one step";
    // Undo has to clear the drawn fill as well as the cell's state.
    EXPECT_EQ(engine::Color::Clear(), Texel({1, 0}));

    Click(board.redoButton);
    EXPECT_EQ(afterDrag, Board());
    Click(board.redoButton);
    EXPECT_EQ(afterTap, Board());
    EXPECT_FALSE(redoButtonComponent->interactable);

    // Leaves the tap on (0, 4) waiting to be redone, so the new mark has something to discard.
    Click(board.undoButton);
    Tap({0, 3});
    EXPECT_FALSE(redoButtonComponent->interactable) << "a new mark ends what could be redone";
}

TEST_F(PlayTest, AHintCorrectsCellsAsOneUndoableStep) {
    Start(CORNER);
    Tap({4, 4});  // erases the cross: a drag that starts on a cross erases
    const Rows before = Board();
    Click(board.hintButton);
    EXPECT_EQ(0, board.hints->RemainingHint());
    EXPECT_FALSE(board.hints->button->interactable);
    // Counts only cells that became filled, because lines completed by the hint may gain crosses
    // in the same step.
    int corrected = 0;
    const Rows after = Board();
    for (size_t y = 0; y < after.size(); ++y) {
        for (size_t x = 0; x < after[y].size(); ++x)
            corrected += after[y][x] == '#' && before[y][x] != '#';
    }
    EXPECT_EQ(2, corrected);

    Click(board.undoButton);
    // A single undo brings back the whole board, both fills and whatever crosses came with them.
    EXPECT_EQ(before, Board());
    EXPECT_EQ(0, board.hints->RemainingHint()) << "undo never gives a hint back";
}

TEST_F(PlayTest, APadDirectionStepsOnceThenRepeatsAfterTheFirstDelay) {
    Start(CORNER);
    Tap({1, 2});  // the cursor will start on the end of the last drag
    PressDirection(PadDir::Right);
    EXPECT_TRUE(board.cursor->gameObject()->activeInHierarchy());
    EXPECT_EQ((Vector2Int{1, 2}), Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX)
        << "the first press shows the cursor without moving it";

    // Held: nothing until 0.2 s have passed, then a step once 0.1 s more have gathered.
    std::vector<int> stepFrames;
    int x = 1;
    for (int frame = 1; frame <= 40; ++frame) {
        Frame();
        const int now = Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX.x;
        // Compares for a change and not for a larger x, because the cursor wraps from column 4 to
        // column 0 while the direction is held.
        if (now != x)
            stepFrames.push_back(frame);
        x = now;
    }
    ASSERT_GE(stepFrames.size(), 2u);
    // The extra one is the frame that the press itself took. With about 6 frames to 0.1 s, the
    // first step is due near frame 17: 18 frames are 0.3 s.
    EXPECT_NEAR(0.3, (stepFrames[0] + 1) * FRAME, 0.02);
    for (size_t i = 1; i < stepFrames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(6, stepFrames[i] - stepFrames[i - 1], 1);
    }
    ReleaseDirection(PadDir::Right);
    const Vector2Int stopped = Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX;
    // Five times the usual gap between steps, so a repeat that outlived the release would show.
    Frame(30);
    EXPECT_EQ(stopped, Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX);
}

TEST_F(PlayTest, ThePadWrapsAtTheEdgesAndTheMarkButtonsMarkTheCursorCell) {
    Start(CORNER, {.autoCross = false});
    PressDirection(PadDir::Left);  // becomes current on (0, 0)
    ReleaseDirection(PadDir::Left);
    PressDirection(PadDir::Left);
    ReleaseDirection(PadDir::Left);
    EXPECT_EQ((Vector2Int{4, 0}), Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX);
    // Down lowers y, so from row 0 it wraps to the top row, 4.
    PressDirection(PadDir::Down);
    ReleaseDirection(PadDir::Down);
    EXPECT_EQ((Vector2Int{4, 4}), Nonogram::TouchControllState::LAST_TOUCH_CELL_INDEX);

    Click(board.xButton);
    EXPECT_EQ(MarkType::X, board.game->CurrentMarkType);
    EXPECT_EQ('x', Board()[0][4]);
    Click(board.oButton);
    EXPECT_EQ('.', Board()[0][4]) << "a mark on a crossed cell erases it";
}

TEST_F(PlayTest, HoldingOWhileTheCursorMovesFillsUntilAMarkIsWrong) {
    ASSERT_TRUE(Store(CORNER, {".....", ".....", ".....", ".....", "....."}, 3, 1, true));
    // With autoCross on, column 3 would start crossed, and (3, 0) could not show a wrong fill on
    // an empty cell.
    Start(CORNER, {.lifeMode = true, .autoCross = false});
    PressDirection(PadDir::Up);  // current on (0, 0)
    ReleaseDirection(PadDir::Up);
    // The button is held by a finger of its own while the pad moves the cursor, so both inputs are
    // active together.
    Press(7, Center(board.oButton));  // held: fills (0, 0) at once
    Frame();
    PressDirection(PadDir::Right);  // (1, 0): a picture cell, filled
    Frame(40);                      // (2, 0) filled, (3, 0) wrong, then no more marks
    ReleaseDirection(PadDir::Right);
    Release(7, Center(board.oButton));
    Frame();
    // The cursor goes on past (3, 0), but (4, 0) stays empty. Had the marking continued, that
    // cell, also off the picture, would have cost a second life; three less one leaves two.
    EXPECT_EQ("###!.", Board()[4]);
    EXPECT_EQ(2, LifeCount());
}

TEST_F(PlayTest, ASecondFingerCancelsTheDragAndNeitherReleaseMarks) {
    Start(CORNER);
    const Rows start = Board();
    Press(0, CellCenter({0, 0}));
    Frame();
    Move(0, CellCenter({2, 0}));
    Frame();
    Press(1, CellCenter({0, 4}));
    Frame();
    // The highlight goes as soon as the second finger lands, before either finger is lifted.
    EXPECT_FALSE(board.highlight->activeInHierarchy());
    Release(1, CellCenter({0, 4}));
    Frame();
    Release(0, CellCenter({2, 0}));
    Frame();
    EXPECT_EQ(start, Board());

    // With the first drag gone, a further finger starts afresh.
    Drag({0, 4}, {0, 3}, 2);
    EXPECT_EQ('#', Board()[0][0]);
}

TEST_F(PlayTest, WithThreeFingersTheHighlightShowsTheRunThatTheReleaseMarks) {
    Start(CORNER, {.autoCross = false});
    const float cell = board.game->cellSize;
    // Takes the lower left cell of the run and its size in cells, whichever way the finger went: a
    // drag from (4, 4) down to (4, 2) is from {4, 2} with size {1, 3}.
    const auto shows = [&](Vector2Int from, Vector2Int size) {
        EXPECT_TRUE(board.highlight->activeInHierarchy());
        EXPECT_EQ(engine::Vector2(from.x * cell, from.y * cell),
                  board.highlight->transform().anchoredPosition);
        EXPECT_EQ(engine::Vector2(size.x * cell, size.y * cell),
                  board.highlight->transform().sizeDelta);
    };
    Press(0, CellCenter({0, 0}));
    Frame();
    Press(1, CellCenter({0, 2}));  // cancels finger 0's drag
    Frame();
    Release(1, CellCenter({0, 2}));
    Frame();
    Press(2, CellCenter({4, 4}));  // starts a drag of its own
    Frame();

    // Finger 0 is still down and moves: its drag is gone, so the highlight stays on finger 2's.
    Move(0, CellCenter({2, 0}));
    Frame();
    shows({4, 4}, {1, 1});
    Move(2, CellCenter({4, 2}));
    Frame();
    shows({4, 2}, {1, 3});
    Move(0, CellCenter({1, 0}));
    Frame();
    shows({4, 2}, {1, 3});

    // Any finger's release applies the drag, and it marks what was shown.
    Release(0, CellCenter({1, 0}));
    Frame();
    // Finger 0 lifts over (1, 0), yet the marks are finger 2's run: column 4, rows 4 down to 2.
    EXPECT_EQ((Rows{"....#", "....#", "....#", ".....", "....."}), Board());
}

TEST_F(PlayTest, APadPressDuringADragCancelsTheDrag) {
    Start(CORNER);
    const Rows start = Board();
    Press(0, CellCenter({0, 0}));
    Frame();
    Move(0, CellCenter({2, 0}));
    Frame();
    PressDirection(PadDir::Up);
    // The pad has taken over as the current control state, so the finger's later release finds no
    // drag to apply.
    EXPECT_EQ(board.pad, board.game->controllStateMachine->CurrentState());
    Release(0, CellCenter({2, 0}));
    Frame();
    EXPECT_EQ(start, Board());
}

TEST_F(PlayTest, AnUnfinishedFreeModePuzzleComesBackWithItsMarks) {
    ASSERT_TRUE(Store(CORNER, {"#....", ".....", "x....", ".....", "##x.."}, 1, 0, false));
    // Asks for the opposite of the saved mode, so the next check can tell which of the two won.
    Start(CORNER, {.lifeMode = true});
    EXPECT_FALSE(Nonogram::NonogramSetting::LifeMode) << "the saved mode wins";
    EXPECT_FALSE(Nonogram::NonogramSetting::MapColor);
    // Every line is judged again: the top row and column 1 are complete and cross their empty
    // cells, and those crosses are drawn with the saved ones.
    EXPECT_EQ((Rows{"#xxxx", ".x...", "xx...", ".x...", "##x.."}), Board());
    // Two saved crosses, four from the top row and three more from column 1; (1, 4) lies on both
    // lines and counts once. Columns 3 and 4 stay open below the top row, unlike in a new puzzle.
    EXPECT_EQ(9u, board.crosses->dictionaryOfActiveCross.size());
    EXPECT_EQ(board.game->MapColor(), Texel({0, 4}));
    EXPECT_EQ(board.game->MapColor(), Texel({1, 0}));
    // A saved cross comes back as a cross object only and draws nothing into the fill texture.
    EXPECT_EQ(engine::Color::Clear(), Texel({2, 0}));
    EXPECT_EQ(1, LifeCount());
    EXPECT_EQ(0, board.hints->RemainingHint());
    EXPECT_FALSE(board.undoButton->GetComponent<engine::Button>()->interactable)
        << "a restored puzzle starts with an empty history";
}

// A game update may redraw a stage. A saved board is checked against the picture as it is now:
// one that could never be finished is dropped, with a warning, and the stage starts afresh.
TEST(PlayRestoreTest, ASavedBoardThatThePictureCanNoLongerFinishIsDropped) {
    struct Case {
        const char* name;
        Rows board;
        bool isLifeMode;
        bool usable;
    };
    // CORNER: column 0 and the bottom row's first three cells.
    const Case cases[] = {
        {"a wrong mark on a picture cell",
         {"!....", ".....", ".....", ".....", "....."},
         false,
         false},
        {"in life mode, a fill off the picture",
         {".#...", ".....", ".....", ".....", "....."},
         true,
         false},
        {"in free mode a fill off the picture can be erased",
         {".#...", ".....", ".....", ".....", "....."},
         false,
         true},
        {"a wrong mark off the picture", {".!...", ".....", ".....", ".....", "....."}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen for each case, so no marks or progress carry over from the one before.
        PlayScreen screen;
        ASSERT_TRUE(screen.Store(CORNER, c.board, 1, 0, c.isLifeMode));
        // Created after Store and before Start, so the count covers only what restoring reports.
        testing_support::LogCapture log;
        // The mode asked for is the opposite of the saved one, so LifeMode afterwards shows whose
        // mode was kept. Without autoCross a restored board must match the saved one cell for
        // cell.
        screen.Start(CORNER, {.lifeMode = !c.isLifeMode, .autoCross = false});

        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.usable ? 0 : 1);
        EXPECT_EQ(log.Contains("\"5_stage\""), !c.usable);
        EXPECT_EQ(screen.Progress().HasProgress("5_stage"), c.usable);
        if (c.usable) {
            EXPECT_EQ(c.board, screen.Board());
            EXPECT_EQ(1, screen.LifeCount());
            continue;
        }
        EXPECT_EQ(Rows(5, "....."), screen.Board());
        // A fresh start takes the lives for a puzzle of size 5, not the single life that was
        // saved.
        EXPECT_EQ(Nonogram::LifeController::StartLifeCount(5), screen.LifeCount());
        EXPECT_NE(c.isLifeMode, Nonogram::NonogramSetting::LifeMode) << "the player's mode stays";
        // Dropped from the file too, so the next start neither warns nor offers it.
        log.lines.clear();
        screen.Progress().LoadSaveData();
        EXPECT_FALSE(screen.Progress().HasProgress("5_stage"));
        EXPECT_EQ(0, log.Count(engine::LogLevel::Warning));
    }
}

TEST_F(PlayTest, CrossesComeFromThePoolOnceItIsWarm) {
    Start(CORNER, {.autoCross = false});
    board.game->CurrentMarkType = MarkType::X;
    engine::GameObject* holder = board.crosses->gameObject();
    Drag({0, 4}, {4, 4});
    Drag({0, 4}, {4, 4});  // erases the five crosses
    // The first round made the objects for five crosses and gave them back. They stay children of
    // the holder, so a pool that failed to reuse them would add five more in each round below.
    const size_t warm = holder->childCount();
    for (int i = 0; i < 3; ++i) {
        Drag({0, 4}, {4, 4});
        Drag({0, 4}, {4, 4});
    }
    EXPECT_EQ(warm, holder->childCount());
    // An unchanged child count alone would not show that the erased cells were also taken out of
    // the dictionary.
    EXPECT_TRUE(board.crosses->dictionaryOfActiveCross.empty());
}

TEST_F(PlayTest, DarkModeRecoloursTheFillsAndTheNewOnes) {
    Start(CORNER, {.autoCross = false});
    Tap({0, 4});
    Quillfen::DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(board.game->darkModeMapColor, Texel({0, 4}));
    Tap({0, 3});
    EXPECT_EQ(board.game->darkModeMapColor, Texel({0, 3}));
    Quillfen::DarkMode::SetUseDarkMode(false);
    // This cell was filled in dark mode, so switching back must recolour it as well.
    EXPECT_EQ(board.game->lightModeMapColor, Texel({0, 3}));
}

}  // namespace
}  // namespace play_test
