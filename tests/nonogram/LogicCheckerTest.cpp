/*
 * Checks that the checker passes the board's results on to the rest of the puzzle: announced
 * changes, lost lives, line checks with their auto-crosses, and the board texture. Each test
 * builds a small puzzle, acts by a drag, a pad mark, a single cell change or a mode switch, then
 * compares the cells, the recorded changes and the texture's apply count. Drags and pad marks
 * apply the texture themselves, whereas ChangeCellState leaves that, and the line checks, to its
 * caller.
 */
#include "nonogram/LogicChecker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/nonogram/PuzzleCoreFixture.h"
#include "tests/support/LogCapture.h"

namespace nonogram_test {
namespace {

using LogicCheckerTest = PuzzleCore;

TEST_F(LogicCheckerTest, ADragAnnouncesTheBoardsChangesInOrderAsUndoable) {
    // The rules themselves are the board's (CellBoardTest); here, that the checker hands them on.
    Build({"##.#.."}, {.lifeMode = true, .autoCross = false});
    game->CurrentMarkType = MarkType::O;

    // The drag covers four cells, but the wrong fill at (2, 0) ends it, so (3, 0) stays empty
    // although the picture has it.
    checker->CheckTouchCells(Direction::Right, {0, 0}, 4);

    EXPECT_EQ(Board(), Rows{"##!..."});
    EXPECT_EQ(changes, (std::vector<Change>{{{0, 0}, CellState::None, CellState::Color, true},
                                            {{1, 0}, CellState::None, CellState::Color, true},
                                            {{2, 0}, CellState::None, CellState::Wrong, true}}));
}

TEST_F(LogicCheckerTest, AMoveMarksWithItsOwnMarkAndLeavesTheSelectedOne) {
    Build({"###"}, {.lifeMode = false, .autoCross = false});
    game->CurrentMarkType = MarkType::O;

    // This overload carries X in the move while O is selected. Crosses on the board prove which
    // mark was used, and the selection must survive for the player's next touch.
    checker->CheckTouchCells(Nonogram::Move{Direction::Right, {0, 0}, 2, MarkType::X});

    EXPECT_EQ(Board(), Rows{"xx."});
    EXPECT_EQ(game->CurrentMarkType, MarkType::O);
}

TEST_F(LogicCheckerTest, AWrongFillEndsTheWalkButTheDragsOwnLineIsStillChecked) {
    // The two fills complete the row; its auto-cross proves the final check ran after the stop.
    Build({"##..."}, {.lifeMode = true, .autoCross = true});
    game->CurrentMarkType = MarkType::O;
    const int livesBefore = lives->LifeCount();

    checker->CheckTouchCells(Direction::Right, {0, 0}, 3);

    // The wrong mark does not count as a fill, so the row's only run is still the 2 its clue asks
    // for. Auto-cross then takes the empty cells 3 and 4 and leaves the wrong mark alone.
    EXPECT_EQ(Board(), Rows{"##!xx"});
    EXPECT_EQ(lives->LifeCount(), livesBefore - 1);
    EXPECT_TRUE(lines->GetHorizontalLogicGroupCompleted(0));
}

TEST_F(LogicCheckerTest, EachChangedCellChecksTheLineThatCrossesTheDrag) {
    // Filling (1, 0) completes column 1, whose auto-cross crosses its top cell; column 0 does not
    // complete, so nothing crosses there.
    Build({"#.", "##"}, {.lifeMode = false, .autoCross = true});
    game->CurrentMarkType = MarkType::O;

    // The drag's own line is row 0, whose clue 2 is not met by one fill. The cross can therefore
    // come only from the check of column 1.
    checker->CheckTouchCells(Direction::Right, {1, 0}, 1);

    EXPECT_EQ(Board(), (Rows{".x", ".#"}));
    EXPECT_TRUE(lines->GetVerticalLogicGroupCompleted(1));
    EXPECT_FALSE(lines->GetVerticalLogicGroupCompleted(0));
}

TEST_F(LogicCheckerTest, ADragAppliesTheBoardTextureOnceWhateverItChanges) {
    Build({"#####", "....."}, {.lifeMode = false, .autoCross = true});
    game->CurrentMarkType = MarkType::O;
    const int applies = renderer->mapTexture->ApplyCount();

    checker->CheckTouchCells(Direction::Right, {0, 1}, 5);

    // Ten cells change: five fills complete the top row, and each fill also completes its column,
    // which crosses the cell below. All of it has to share a single apply.
    EXPECT_EQ(Board(), (Rows{"#####", "xxxxx"}));
    EXPECT_EQ(renderer->mapTexture->ApplyCount(), applies + 1);
}

struct PadCase {
    const char* name;
    bool lifeMode;
    MarkType mark;
    Rows picture;
    Rows before;
    Rows after;
    // The expected answer of CheckPadCell: true tells the pad to go no further.
    bool stop;
};

TEST_F(LogicCheckerTest, APadMarkTellsThePadToStopWhenRefusedOrWrong) {
    // clang-format off
    const PadCase cases[] = {
        {"life mode, O on a fill: nothing to do",    true,  MarkType::O, {"#"}, {"#"}, {"#"}, true},
        {"life mode, O outside the picture: wrong",  true,  MarkType::O, {"."}, {"."}, {"!"}, true},
        {"life mode, O on a picture cell: filled",   true,  MarkType::O, {"#"}, {"."}, {"#"}, false},
        {"free mode, X on an empty cell: crossed",   false, MarkType::X, {"#"}, {"."}, {"x"}, false},
        {"free mode, O on a cross: erased",          false, MarkType::O, {"#"}, {"x"}, {"."}, false},
        {"a wrong mark never changes",               true,  MarkType::X, {"."}, {"!"}, {"!"}, true},
    };
    // clang-format on
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.picture, {.lifeMode = c.lifeMode, .autoCross = false});
        Place(c.before);
        game->CurrentMarkType = c.mark;
        // Read after Build and Place, so that the applies of the setup do not count towards the
        // mark.
        const int applies = renderer->mapTexture->ApplyCount();

        // Stopping is not the opposite of changing: O outside the picture turns the cell wrong,
        // which is a change, and still stops the pad.
        EXPECT_EQ(checker->CheckPadCell({0, 0}), c.stop);

        EXPECT_EQ(Board(), c.after);
        const bool changed = c.before != c.after;
        EXPECT_EQ(changes.size(), changed ? 1u : 0u);
        // A refused mark does nothing at all, the texture included.
        EXPECT_EQ(renderer->mapTexture->ApplyCount(), applies + (changed ? 1 : 0));
    }
}

TEST_F(LogicCheckerTest, ChangeCellStateAnnouncesOnceAndLeavesTheTextureToItsCaller) {
    Build({"#."}, {.lifeMode = true, .autoCross = false});
    const int applies = renderer->mapTexture->ApplyCount();

    // The result tells whether the change went in as asked: true for the fill inside the picture,
    // false for the one that turned wrong. The last argument reaches listeners unchanged as
    // saveMotion.
    EXPECT_TRUE(checker->ChangeCellState(0, 0, CellState::Color, false));
    EXPECT_FALSE(checker->ChangeCellState(1, 0, CellState::Color, true));

    EXPECT_EQ(changes, (std::vector<Change>{{{0, 0}, CellState::None, CellState::Color, false},
                                            {{1, 0}, CellState::None, CellState::Wrong, true}}));
    EXPECT_EQ(renderer->mapTexture->ApplyCount(), applies);
    // A direct cell access off the board throws, unlike a drag or a pad mark, which is cut short
    // with a warning.
    EXPECT_THROW(checker->ChangeCellState(2, 0, CellState::Cross, true), std::out_of_range);
    EXPECT_THROW(checker->GetCellState(0, -1), std::out_of_range);
}

TEST_F(LogicCheckerTest, AFillIsNeverWrongInFreeMode) {
    Build({"."}, {.lifeMode = false, .autoCross = false});
    EXPECT_TRUE(checker->ChangeCellState(0, 0, CellState::Color, true));
    EXPECT_EQ(Board(), Rows{"#"});
}

TEST_F(LogicCheckerTest, AutoCrossCrossesOnlyEmptyCellsInIndexOrder) {
    Build({"#..#", "#..#", "....", "#..#"}, {.lifeMode = false, .autoCross = false});
    Place({"#.!.", "....", "#...", "!..."});

    // Called directly, these cross although the AutoCross setting is off, so their callers have to
    // consult it. They do not look at the picture either: (3, 3) and (0, 2) belong to it and are
    // crossed all the same.
    checker->HoriziontalAutoCross(3);
    checker->VerticalAutoCross(0);

    EXPECT_EQ(Board(), (Rows{"#x!x", "x...", "#...", "!..."}));
    EXPECT_EQ(Journal(changes), (std::vector<std::string>{"(1,3).>x", "(3,3).>x", "(0,2).>x"}));
    for (const Change& change : changes)
        EXPECT_TRUE(change.saveMotion);
}

TEST_F(LogicCheckerTest, SwitchingLifeModeOnTurnsStrayFillsWrongInRowOrder) {
    // 5 columns: two lives. They run out at the second conversion, and the third still happens.
    Build({"#####", "#....", ".....", "....."}, {.lifeMode = false, .autoCross = false});
    Place({"#####", "#.#..", "...#.", "#...."});
    ASSERT_EQ(lives->LifeCount(), 2);

    // Written before the action is raised, so that a listener reading the setting already finds
    // life mode on.
    NonogramSetting::LifeMode = true;
    game->lifeModeChangedAction.Invoke(true);

    EXPECT_EQ(Board(), (Rows{"#####", "#.!..", "...!.", "!...."}));
    EXPECT_EQ(Journal(changes), (std::vector<std::string>{"(0,0)#>!", "(3,1)#>!", "(2,2)#>!"}));
    // Three conversions cost only the two lives there were; the count stops at zero and does not
    // hold back the third wrong mark.
    EXPECT_EQ(lives->LifeCount(), 0);

    // A second call finds nothing to convert; switching off converts nothing back.
    changes.clear();
    checker->LifeModeChanged(true);
    NonogramSetting::LifeMode = false;
    checker->LifeModeChanged(false);
    EXPECT_TRUE(changes.empty());
}

TEST_F(LogicCheckerTest, SwitchingLifeModeOnChecksEveryLineAndAppliesTheTexture) {
    // In free mode row 0 is complete with its run in the wrong place; in life mode it is not.
    Build({"..", "#."}, {.lifeMode = false, .autoCross = false});
    Place({"..", ".#"});
    // Free mode compares lengths only, so one fill at (1, 0) satisfies the clue 1 that belongs to
    // (0, 0). After the switch that fill is wrong, and the row is left without a run.
    ASSERT_TRUE(lines->GetHorizontalLogicGroupCompleted(0));
    const int applies = renderer->mapTexture->ApplyCount();

    NonogramSetting::LifeMode = true;
    checker->LifeModeChanged(true);

    EXPECT_EQ(Board(), (Rows{"..", ".!"}));
    EXPECT_FALSE(lines->GetHorizontalLogicGroupCompleted(0));
    EXPECT_EQ(renderer->mapTexture->ApplyCount(), applies + 1);
}

TEST_F(LogicCheckerTest, InitAdoptsARestoredBoardOfTheRightSizeOnly) {
    // Restored cells are adopted as they stand, even the wrong mark at (1, 0), which is a cell of
    // the picture.
    Build({"#.", ".#"}, {}, Rows{"#x", ".!"});
    EXPECT_EQ(Board(), (Rows{"#x", ".!"}));

    testing_support::LogCapture log;
    // A 3 x 1 grid for a 2 x 2 puzzle is dropped with a warning, and the puzzle starts empty;
    // CellBoard itself would throw on such a mismatch.
    checker->Init(2, 2, Grid({"#x."}));
    EXPECT_EQ(Board(), (Rows{"..", ".."}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(LogicCheckerTest, DragsFromOrOffTheBoardAreCutAtTheEdgeWithAWarning) {
    Build({"###"}, {.lifeMode = false, .autoCross = false});
    game->CurrentMarkType = MarkType::O;
    testing_support::LogCapture log;

    checker->CheckTouchCells(Direction::Right, {1, 0}, 5);
    checker->CheckTouchCells(Direction::Right, {3, 0}, 1);
    // Each of the three calls adds one warning: a drag running past the edge, a drag starting past
    // it, and a pad mark above the only row. Only the first changes cells, those still on the
    // board.
    EXPECT_TRUE(checker->CheckPadCell({0, 1}));

    EXPECT_EQ(Board(), Rows{".##"});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

}  // namespace
}  // namespace nonogram_test
