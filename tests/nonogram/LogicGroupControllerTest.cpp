/*
 * Covers the clue lists beside the board: their text, order and size, how a line is judged
 * complete, and what follows from that. A cell change alone updates no line; a caller then checks
 * the row or column, which dims clues, adjusts unCompleteLogicGroupCount, may auto-cross the line
 * and raises completion once nothing is left incomplete. Life mode judges runs by place and free
 * mode by lengths, so several tests evaluate one line repeatedly or switch modes, where leftovers
 * of an earlier result would show.
 */
#include "nonogram/LogicGroupController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nonogram/PuzzleCoreFixture.h"

namespace nonogram_test {
namespace {

// The alpha of a satisfied clue.
constexpr float DIM = Nonogram::LogicGroupViewControll::DIMMED_ALPHA;

using LogicGroupControllerTest = PuzzleCore;

// Makes the player's runs with the generator of the model, so that a drawn line can be handed
// straight to a row's complete check. Its left end is index 0.
std::vector<Nonogram::Logic> Runs(const std::string& line) {
    std::vector<bool> data;
    for (char c : line)
        data.push_back(c == '#');
    return Nonogram::LogicGroupModel::GenerateLogicsWithData(data);
}

// A side x side picture whose first row has `clues` single cells, so its longest clue list has
// that many numbers; with `longRun` its second row holds a run of side - 4 cells (a two-digit
// number from side 14 up).
Rows Picture(int side, int clues, bool longRun = false) {
    // The clues have to fit, one cell apart: 2 * clues - 1 may not exceed side. Eight clues end at
    // index 14 and just fill a side of 15.
    Rows rows(side, std::string(side, '.'));
    for (int i = 0; i < clues; ++i)
        rows[0][2 * i] = '#';
    if (longRun)
        rows[1].replace(0, side - 4, side - 4, '#');
    return rows;
}

// Gives the labels in the order the holder lays them out. For columns this is the reverse of
// logicTexts, which runs from row 0 upwards.
std::vector<std::string> SiblingTexts(const Nonogram::LogicGroupViewControll& view) {
    std::vector<std::string> texts;
    engine::GameObject* holder = view.textParent->gameObject();
    for (size_t i = 0; i < holder->childCount(); ++i)
        texts.push_back(holder->GetChild(i)->GetComponent<Nonogram::LogicText>()->text);
    return texts;
}

TEST_F(LogicGroupControllerTest, ViewsShowTheCluesRowsLeftToRightAndColumnsTopDown) {
    // Column 0 bottom up: a run of 3, then a run of 1 at the top.
    Build({"#...", ".##.", "#...", "#..#", "#..."});

    // Both orders are checked on purpose: completion works on runs counted from the bottom, while
    // the player reads the column from the top.
    EXPECT_EQ(Texts(Column(0)), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(SiblingTexts(Column(0)), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Texts(Row(1)), (std::vector<std::string>{"1", "1"}));
    // The top row's view was made first, so the holder shows it at the top.
    engine::GameObject* rows = lines->horizontalLogicGroupHolder->gameObject();
    EXPECT_EQ(rows->GetChild(0), Row(4).gameObject());
    EXPECT_EQ(rows->GetChild(4), Row(0).gameObject());
    engine::GameObject* columns = lines->verticalLogicGroupHolder->gameObject();
    EXPECT_EQ(columns->GetChild(0), Column(0).gameObject());
}

TEST_F(LogicGroupControllerTest, ALineWithoutCluesShowsZeroAndStartsComplete) {
    Build({"##", ".."});

    EXPECT_EQ(Texts(Row(0)), (std::vector<std::string>{"0"}));
    // True before any check has run. Otherwise a line that needs no fills would keep the puzzle
    // from completing until something touched it.
    EXPECT_TRUE(Row(0).IsCompleted());
    EXPECT_TRUE(Row(0).completeImage->activeSelf());
    // Its "0" is dimmed as a complete line's clues are.
    EXPECT_EQ(Alphas(Row(0)), std::vector<float>{DIM});
    EXPECT_FALSE(Row(1).completeImage->activeSelf());
    // Two columns and the top row have clues.
    EXPECT_EQ(lines->unCompleteLogicGroupCount, 3);
}

TEST_F(LogicGroupControllerTest, CluesOfTwoDigitsAreYellow) {
    Build(Picture(15, 1, true));
    // The long run is in the second row from the top, which is y = 13 on a board of 15, and
    // measures 15 - 4 = 11 cells.
    const Nonogram::LogicText& longRun = *Row(13).logicTexts.at(0);
    EXPECT_EQ(longRun.text, "11");
    EXPECT_EQ(longRun.color, Nonogram::LogicGroupViewControll::TWO_DIGIT_COLOR);
    EXPECT_EQ(Row(14).logicTexts.at(0)->color, engine::Color::Black());
}

struct SizeCase {
    int side;
    int clues;
    float labelWidth;
    float labelHeight;
    float fontSize;
};

// A band of 94 by 112.8 is divided by the longest clue list: four clues give 23.5 by 28.2 and a
// font of 28. Seven would give about 13.4 by 16.1, below the readable 18, so the labels stay at 15
// by 18. The font also depends on the side: three clues give 37 on 5 cells but 18 on 20.
TEST_F(LogicGroupControllerTest, LabelsAreSizedForTheBoardAndItsLongestClueList) {
    const SizeCase cases[] = {
        {5, 3, 31.333334f, 37.6f, 37},
        {10, 4, 23.5f, 28.2f, 28},
        {15, 5, 18.8f, 22.56f, 22},
        // Below 18 a clue is too small to read on a phone: the labels keep that size, growing
        // when the budget would make them smaller, and their bands grow with them (BoardFit).
        {20, 3, 31.333334f, 37.6f, 18},
        {20, 8, 15, 18, 18},
        {15, 7, 15, 18, 18},
        // Fewer than three clues are sized as three.
        {10, 2, 31.333334f, 37.6f, 36},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " cells, " + std::to_string(c.clues) + " clues");
        Build(Picture(c.side, c.clues));
        // Columns and rows share one label size, set by the longest list on either side. In these
        // pictures a column has at most one clue, yet its labels shrink along with the top row's.
        for (const auto* views :
             {&lines->verticalviewController, &lines->horizontalviewController}) {
            for (const Nonogram::LogicGroupViewControll* view : *views) {
                for (const Nonogram::LogicText* label : view->logicTexts) {
                    EXPECT_FLOAT_EQ(label->transform().size().x, c.labelWidth);
                    EXPECT_FLOAT_EQ(label->transform().size().y, c.labelHeight);
                    EXPECT_EQ(label->fontSize, c.fontSize);
                }
            }
        }
    }
}

// Width is scarce only where clues stand side by side, in a row. In a column they are stacked, so
// the same "11" keeps the single width.
TEST_F(LogicGroupControllerTest, NarrowRowLabelsOfTwoDigitsGetTwiceTheWidth) {
    // 18.8 wide labels under a font of 22: a row's "11" needs two widths, a column's does not.
    Build(Picture(15, 5, true));
    EXPECT_FLOAT_EQ(Row(13).logicTexts.at(0)->transform().size().x, 37.6f);
    EXPECT_FLOAT_EQ(Row(14).logicTexts.at(0)->transform().size().x, 18.8f);

    // Strings 1 to 11 get a fill in the last column, a run of 11. The top row's five clues end at
    // index 8, so they neither touch that run nor change the label size of 18.8.
    Rows tall = Picture(15, 5);
    for (int y = 1; y < 12; ++y)
        tall[y][14] = '#';
    Build(tall);
    ASSERT_EQ(Texts(Column(14)), (std::vector<std::string>{"11"}));
    EXPECT_FLOAT_EQ(Column(14).logicTexts.at(0)->transform().size().x, 18.8f);
}

// One line put through one or more evaluations. The expected change is 1 when the last evaluation
// completes the line, -1 when it breaks a complete one and 0 when the state stays; alphas holds
// one value per clue from left to right.
struct LineCase {
    const char* name;
    bool lifeMode;
    std::string picture;
    std::vector<std::string> fills;  // evaluated one after the other
    int change;                      // of the last evaluation
    bool complete;
    std::vector<float> alphas;
};

// For the picture "##.#..", the fills ".##..#" have the lengths 2 and 1 and complete the line in
// free mode, but neither run is in its place for life mode. Place also decides which clue dims: in
// "...#.." the player's first run matches the second clue.
TEST_F(LogicGroupControllerTest, ALineIsJudgedByRunsInPlaceInLifeModeAndByLengthsInFreeMode) {
    // clang-format off
    const LineCase cases[] = {
        {"free: runs of the right lengths complete the line anywhere",
         false, "##.#..", {".##..#"}, 1, true, {DIM, DIM}},
        {"free: wrong lengths do not", false, "##.#..", {"##.##."}, 0, false, {1, 1}},
        {"free: breaking a complete line undims every clue",
         false, "##.#..", {"##.#..", "##.##."}, -1, false, {1, 1}},
        {"free: an evaluation that changes nothing sets the clues from its result",
         false, "##.#..", {"#....."}, 0, false, {1, 1}},
        {"free: a line still complete keeps every clue dimmed",
         false, "##.#..", {"##.#..", "##..#."}, 0, true, {DIM, DIM}},
        {"life: a clue whose run is filled in place dims alone",
         true, "##.#..", {"...#.."}, 0, false, {1, DIM}},
        {"life: every run in place completes", true, "##.#..", {"...#..", "##.#.."}, 1, true,
         {DIM, DIM}},
        {"life: runs of the right lengths elsewhere do not", true, "##.#..", {".##..#"}, 0, false,
         {1, 1}},
        {"life: half a run matches nothing", true, "####", {".##."}, 0, false, {1}},
        {"life: a clue past the player's runs is undimmed once its run is erased",
         true, "##.#..", {"##.#..", "##...."}, -1, false, {DIM, 1}},
        {"life: a clue before the player's runs is undimmed too",
         true, "##.#..", {"##.#..", "...#.."}, -1, false, {1, DIM}},
        {"life: no runs at all undim every clue", true, "##.#..", {"##.#..", "......"}, -1, false,
         {1, 1}},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build({c.picture});
        Nonogram::LogicGroupViewControll& row = Row(0);
        int change = 0;
        // The same view takes all the fills in turn, so the last result is measured against the
        // state the earlier ones left. Only the last change is kept.
        for (const std::string& fills : c.fills) {
            change = c.lifeMode ? row.LifeModeCompleteCheck(Runs(fills))
                                : row.NoLifeModeCompleteCheck(Runs(fills));
        }
        EXPECT_EQ(change, c.change);
        EXPECT_EQ(row.IsCompleted(), c.complete);
        EXPECT_EQ(row.completeImage->activeSelf(), c.complete);
        EXPECT_EQ(Alphas(row), c.alphas);
    }
}

// The clues show what the latest evaluation found, whichever rule made the earlier ones.
TEST_F(LogicGroupControllerTest, CluesShowOnlyTheLatestEvaluationAcrossALifeModeSwitch) {
    {
        SCOPED_TRACE("a clue dimmed in life mode, its run erased in free mode");
        Build({"##.#.."}, {.lifeMode = true, .autoCross = false});
        // On a board one row high, a downward drag of one cell makes column 3 the drag's own line.
        // Row 0 is then reached as the line crossing it.
        checker->CheckTouchCells(Direction::Down, {3, 0}, 1);
        ASSERT_EQ(Alphas(Row(0)), (std::vector<float>{1, DIM}));

        NonogramSetting::LifeMode = false;
        game->lifeModeChangedAction.Invoke(false);
        game->CurrentMarkType = MarkType::X;
        checker->CheckTouchCells(Direction::Down, {3, 0}, 1);

        EXPECT_EQ(Board(), Rows{"......"});
        // Free mode finds no runs and must set both clues itself: the second was dimmed by the
        // life rule, while the line as a whole was not complete and so has no step back to
        // incomplete.
        EXPECT_EQ(Alphas(Row(0)), (std::vector<float>{1, 1}));
    }
    {
        SCOPED_TRACE("a line complete in free mode by a misplaced fill, then life mode");
        Build({"#."}, {.lifeMode = false, .autoCross = false});
        game->CurrentMarkType = MarkType::O;
        // The fill sits beside its proper cell, yet has the length the clue asks for, so free mode
        // dims it. Life mode then turns the fill wrong, and the dimming has to go with it.
        checker->CheckTouchCells(Direction::Down, {1, 0}, 1);
        ASSERT_EQ(Alphas(Row(0)), std::vector<float>{DIM});

        NonogramSetting::LifeMode = true;
        game->lifeModeChangedAction.Invoke(true);

        EXPECT_EQ(Board(), Rows{".!"});
        EXPECT_FALSE(Row(0).IsCompleted());
        EXPECT_EQ(Alphas(Row(0)), std::vector<float>{1});
        EXPECT_FALSE(Row(0).completeImage->activeSelf());
    }
}

// The line with clue 0 is complete only while it is empty, so it can be lost and regained like the
// others. At the start column 0 and row 1 are the two incomplete lines.
TEST_F(LogicGroupControllerTest, FillingALineWithoutCluesInFreeModeMakesItIncomplete) {
    Build({"#", "."}, {.lifeMode = false, .autoCross = false});
    ASSERT_EQ(lines->unCompleteLogicGroupCount, 2);

    checker->ChangeCellState(0, 0, CellState::Color, true);
    // Only row 0 is checked. Column 0 now holds a run of 1, which matches its clue by length;
    // checking it as well would bring the count back to 2 and hide the step.
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(lines->unCompleteLogicGroupCount, 3);
    EXPECT_EQ(Alphas(Row(0)), std::vector<float>{1});
    EXPECT_FALSE(Row(0).completeImage->activeSelf());

    checker->ChangeCellState(0, 0, CellState::None, true);
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(lines->unCompleteLogicGroupCount, 2);
    EXPECT_TRUE(Row(0).completeImage->activeSelf());
    EXPECT_EQ(Alphas(Row(0)), std::vector<float>{DIM});
}

TEST_F(LogicGroupControllerTest, CompletionIsRaisedOnEveryCheckThatLeavesNothingIncomplete) {
    Build({"#."}, {.lifeMode = false, .autoCross = false});

    checker->ChangeCellState(0, 0, CellState::Color, true);
    lines->VerticalCompleteCheck(0, true);
    // Column 0 is complete, but row 0 has not been checked yet and still counts as incomplete,
    // although its fill is already right.
    EXPECT_EQ(completeEvents, 0);
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(completeEvents, 1);
    // Nothing changed, and still raised again: listeners ignore repeats.
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(completeEvents, 2);
}

TEST_F(LogicGroupControllerTest, AutoCrossHappensOnlyOnTheStepToComplete) {
    Build({"#.."}, {.lifeMode = false, .autoCross = true});
    checker->ChangeCellState(0, 0, CellState::Color, true);
    lines->HorizontalCompleteCheck(0, true);
    ASSERT_EQ(Board(), Rows{"#xx"});

    checker->ChangeCellState(2, 0, CellState::None, true);
    // The row was complete before this check and still is, so the player's erased cross is not put
    // back.
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(Board(), Rows{"#x."});

    // Undo and redo check without crossing.
    checker->ChangeCellState(0, 0, CellState::None, true);
    // With false the line is judged as usual, but completing it again crosses nothing. The cell at
    // (2, 0) stays empty, as the undone state had it.
    lines->HorizontalCompleteCheck(0, false);
    checker->ChangeCellState(0, 0, CellState::Color, true);
    lines->HorizontalCompleteCheck(0, false);
    EXPECT_EQ(Board(), Rows{"#x."});
    EXPECT_TRUE(lines->GetHorizontalLogicGroupCompleted(0));

    // The flag passed by the caller is not enough: with the setting off, a real step to complete
    // and a true argument leave the cells alone.
    NonogramSetting::AutoCross = false;
    checker->ChangeCellState(0, 0, CellState::None, true);
    lines->HorizontalCompleteCheck(0, true);
    checker->ChangeCellState(0, 0, CellState::Color, true);
    lines->HorizontalCompleteCheck(0, true);
    EXPECT_EQ(Board(), Rows{"#x."});
}

TEST_F(LogicGroupControllerTest, CheckingEveryLineGoesThroughTheColumnsFirst) {
    Build({"#.", ".."}, {.lifeMode = false, .autoCross = true});
    // Writing through the returned reference announces nothing and checks no line, so the changes
    // counted below come from AllCheckLogicGroup alone.
    checker->GetCellStates() = Grid({"#.", ".."});

    // Column 1 and row 0 have no clues and were complete from the start. They make no step to
    // complete and cross nothing, which is why (1, 0) is not among the changes.
    lines->AllCheckLogicGroup();

    // Column 0 completes and crosses (0, 0) before row 1 crosses (1, 1).
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].cell, (engine::Vector2Int{0, 0}));
    EXPECT_EQ(changes[1].cell, (engine::Vector2Int{1, 1}));
    EXPECT_EQ(lines->unCompleteLogicGroupCount, 0);
}

TEST_F(LogicGroupControllerTest, EmptyLinesAreCrossedAtTheStartOnlyWithAutoCross) {
    Build({"#..", "...", "#.."}, {.lifeMode = false, .autoCross = false});
    lines->EmptyLogicGroupAutoCross();
    EXPECT_TRUE(changes.empty());

    NonogramSetting::AutoCross = true;
    // The setting is read at the call, not kept from Init. Row 1 and columns 1 and 2 are the lines
    // without clues; together they cover seven cells, and only the two picture cells remain empty.
    lines->EmptyLogicGroupAutoCross();
    EXPECT_EQ(Board(), (Rows{".xx", "xxx", ".xx"}));
}

TEST_F(LogicGroupControllerTest, OutlinesFollowTheCellUnderTheFinger) {
    Build({"###", "###", "###"});
    // Writes the outlines as six characters, first the columns from the left, then the rows from y
    // = 0. The cell (2, 1) thus reads "..c.r.".
    const auto shown = [this] {
        std::string s;
        for (int x = 0; x < 3; ++x)
            s += Column(x).outline->activeSelf() ? 'c' : '.';
        for (int y = 0; y < 3; ++y)
            s += Row(y).outline->activeSelf() ? 'r' : '.';
        return s;
    };

    lines->SetActiveOutline({2, 1});
    EXPECT_EQ(shown(), "..c.r.");
    lines->SetActiveOutline({0, 0});
    EXPECT_EQ(shown(), "c..r..");
    // A cell off the board matches no line, so the outlines of the last cell go out and none
    // replaces them.
    lines->SetActiveOutline({-1, -1});
    EXPECT_EQ(shown(), "......");
}

TEST_F(LogicGroupControllerTest, ASecondInitReplacesTheViews) {
    Build({"##", "##"});
    Nonogram::NonogramMap wider(3, 1, {{true, false, true}});

    lines->Init(wider);
    // The holders are counted after a frame, which gives the replaced views time to leave them.
    // Any that stayed would push the counts above three columns and one row.
    Frame();

    EXPECT_EQ(lines->verticalLogicGroupHolder->gameObject()->childCount(), 3u);
    EXPECT_EQ(lines->horizontalLogicGroupHolder->gameObject()->childCount(), 1u);
    EXPECT_EQ(Texts(Row(0)), (std::vector<std::string>{"1", "1"}));
}

}  // namespace
}  // namespace nonogram_test
