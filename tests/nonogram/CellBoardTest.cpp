/*
 * Pins down what a board of cells does with a move, apart from lives, clues and drawing. Tables
 * check the two static rules first: which change a move stands for, and whether a cell accepts it.
 * The later tests drive whole boards, where the cells left behind and the reported changes must
 * agree. Boards are drawn with the top row first, while coordinates put row 0 at the bottom, so
 * the last string is y = 0.
 */
#include "nonogram/CellBoard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/nonogram/PuzzleCoreFixture.h"

namespace nonogram_test {
namespace {

using Nonogram::CellBoard;
using Nonogram::CellChange;
using Nonogram::Move;

// Rows are drawn top row first, as in the puzzle-core fixture.
CellBoard::Picture PictureOf(const Rows& rows) {
    CellBoard::Picture picture(rows.size());
    for (size_t y = 0; y < rows.size(); ++y) {
        // Reading from the last string makes picture[y][x] count rows from the bottom: {"#.",
        // ".."} puts its fill at picture[1][0].
        for (char c : rows[rows.size() - 1 - y])
            picture[y].push_back(c == '#');
    }
    return picture;
}

// Takes the picture before the cells, the reverse of the constructor's order. Sizes are not
// compared here, so a test can provoke the constructor's own refusal.
CellBoard BoardOf(const Rows& picture, const Rows& cells) {
    return CellBoard(Grid(cells), PictureOf(picture));
}

// An empty first cell gives a fill for O and a cross otherwise, MarkType::None included. A filled
// one gives a fill only for O in life mode; the other combinations erase.
TEST(CellBoard, TheFirstCellAndTheMarkChooseTheChange) {
    struct Case {
        CellState first;
        bool lifeMode;
        MarkType mark;
        CellState change;
    };
    // clang-format off
    const Case cases[] = {
        {CellState::None,  false, MarkType::O,    CellState::Color},
        {CellState::None,  true,  MarkType::O,    CellState::Color},
        {CellState::None,  false, MarkType::X,    CellState::Cross},
        {CellState::None,  true,  MarkType::None, CellState::Cross},
        {CellState::Color, true,  MarkType::O,    CellState::Color},
        {CellState::Color, true,  MarkType::X,    CellState::None},
        {CellState::Color, false, MarkType::O,    CellState::None},
        {CellState::Color, false, MarkType::X,    CellState::None},
        {CellState::Cross, true,  MarkType::O,    CellState::None},
        {CellState::Cross, false, MarkType::X,    CellState::None},
        {CellState::Wrong, true,  MarkType::O,    CellState::None},
        {CellState::Wrong, false, MarkType::X,    CellState::None},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("first ") + CellChar(c.first) +
                     (c.lifeMode ? ", life" : ", free") + ", mark " +
                     std::to_string(static_cast<int>(c.mark)));
        EXPECT_EQ(CellBoard::CalcChangedCellState(c.first, c.mark, c.lifeMode), c.change);
    }
}

TEST(CellBoard, ACellTakesAChangeOnlyWhereTheRulesAllow) {
    // Rows: the cell's state; columns: the change None, Color, Cross. A fill never overwrites a
    // cross nor a cross a fill, a wrong mark takes nothing, and in life mode no fill is erased.
    const CellState states[] = {CellState::None, CellState::Color, CellState::Cross,
                                CellState::Wrong};
    // Wrong is not among the changes: a caller asks for Color, and in life mode Set turns that
    // into Wrong on a cell outside the picture.
    const CellState changes[] = {CellState::None, CellState::Color, CellState::Cross};
    const bool free[4][3] = {
        {false, true, true}, {true, false, false}, {true, false, false}, {false, false, false}};
    // Differs from the free table in one entry, a fill taking None. Erasing an empty cell is false
    // in both, since nothing would change.
    const bool life[4][3] = {
        {false, true, true}, {false, false, false}, {true, false, false}, {false, false, false}};
    for (int s = 0; s < 4; ++s) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::string(1, CellChar(states[s])) + " takes " + CellChar(changes[c]));
            EXPECT_EQ(CellBoard::PossibleChangeCellState(states[s], changes[c], false), free[s][c]);
            EXPECT_EQ(CellBoard::PossibleChangeCellState(states[s], changes[c], true), life[s][c]);
        }
    }
}

struct MoveCase {
    const char* name;
    bool lifeMode;
    MarkType mark;
    Rows picture;
    Rows before;
    Direction dir;
    engine::Vector2Int first;
    int length;
    Rows after;
    // One entry per changed cell in the order of the walk, as "(x,y)before>after"; cells that
    // refuse the change leave none.
    std::vector<std::string> journal;
};

// The first cell settles the change for the whole run: in the second case the cross at (2, 0) is
// skipped, though a move starting there would erase it. In life mode a wrong fill ends the walk,
// so the first case does not reach (3, 0) despite its length of 4.
TEST(CellBoard, AMoveAppliesItsChangeAlongTheRunAndAnswersWhatChanged) {
    // clang-format off
    const MoveCase cases[] = {
        {"life mode: a fill outside the picture turns wrong and ends the run",
         true, MarkType::O, {"##.#.."}, {"......"}, Direction::Right, {0, 0}, 4,
         {"##!..."}, {"(0,0).>#", "(1,0).>#", "(2,0).>!"}},
        {"free mode: a fill skips crosses and fills outside the picture too",
         false, MarkType::O, {"##.#.."}, {"..x..."}, Direction::Right, {0, 0}, 5,
         {"##x##."}, {"(0,0).>#", "(1,0).>#", "(3,0).>#", "(4,0).>#"}},
        {"free mode: from a fill, X erases fills and crosses but no wrong mark",
         false, MarkType::X, {"######"}, {"#x!#.#"}, Direction::Left, {5, 0}, 6,
         {"..!..."}, {"(5,0)#>.", "(3,0)#>.", "(1,0)x>.", "(0,0)#>."}},
        {"free mode: from a fill, O erases as well",
         false, MarkType::O, {"####"}, {"#x.#"}, Direction::Right, {0, 0}, 4,
         {"...."}, {"(0,0)#>.", "(1,0)x>.", "(3,0)#>."}},
        {"life mode: from a fill, X erases crosses and keeps fills",
         true, MarkType::X, {"######"}, {"#x#x.."}, Direction::Right, {0, 0}, 4,
         {"#.#..."}, {"(1,0)x>.", "(3,0)x>."}},
        {"life mode: from a fill, O fills only the empty cells, wrong ends it",
         true, MarkType::O, {"####.."}, {"#.#..."}, Direction::Right, {0, 0}, 6,
         {"####!."}, {"(1,0).>#", "(3,0).>#", "(4,0).>!"}},
        {"a tap with X crosses the cell",
         false, MarkType::X, {"#.."}, {"..."}, Direction::Down, {1, 0}, 1,
         {".x."}, {"(1,0).>x"}},
        {"from a cross, a run erases; a cross never overwrites a fill",
         true, MarkType::X, {"####"}, {"xx#x"}, Direction::Right, {0, 0}, 4,
         {"..#."}, {"(0,0)x>.", "(1,0)x>.", "(3,0)x>."}},
        {"from a wrong mark, a run erases crosses; the wrong mark stays",
         true, MarkType::O, {"####"}, {"!x#."}, Direction::Right, {0, 0}, 4,
         {"!.#."}, {"(1,0)x>."}},
        {"down walks towards row 0",
         false, MarkType::O, {"#", "#", ".", "#"}, {".", ".", ".", "."}, Direction::Down, {0, 3}, 3,
         {"#", "#", "#", "."}, {"(0,3).>#", "(0,2).>#", "(0,1).>#"}},
        {"up walks towards the top row",
         false, MarkType::X, {"#", "#", ".", "#"}, {".", ".", ".", "."}, Direction::Up, {0, 0}, 2,
         {".", ".", "x", "x"}, {"(0,0).>x", "(0,1).>x"}},
        {"a run past the edge stops there",
         false, MarkType::O, {"###"}, {"..."}, Direction::Right, {1, 0}, 5,
         {".##"}, {"(1,0).>#", "(2,0).>#"}},
        {"a run from off the board changes nothing",
         false, MarkType::O, {"###"}, {"..."}, Direction::Left, {3, 0}, 2,
         {"..."}, {}},
    };
    // clang-format on
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        CellBoard board = BoardOf(c.picture, c.before);

        const auto changes = board.Apply(Move{c.dir, c.first, c.length, c.mark}, c.lifeMode);

        EXPECT_EQ(RowsOf(board.GetCells()), c.after);
        EXPECT_EQ(Journal(changes), c.journal);
    }
}

TEST(CellBoard, SettingAFillOutsideThePictureIsWrongOnlyInLifeMode) {
    CellBoard board = BoardOf({"#."}, {".."});
    EXPECT_EQ(board.Set({1, 0}, CellState::Color, false),
              (CellChange{{1, 0}, CellState::None, CellState::Color}));
    // Set writes without asking PossibleChangeCellState, which refuses to erase a fill in life
    // mode. The erasure is needed here so that the next step starts from an empty cell.
    EXPECT_EQ(board.Set({1, 0}, CellState::None, true),
              (CellChange{{1, 0}, CellState::Color, CellState::None}));
    EXPECT_EQ(board.Set({1, 0}, CellState::Color, true),
              (CellChange{{1, 0}, CellState::None, CellState::Wrong}));
    EXPECT_EQ(board.Set({0, 0}, CellState::Color, true),
              (CellChange{{0, 0}, CellState::None, CellState::Color}));
    // On a board two wide and one high, x = 2 is the first column past the edge and y = -1 lies
    // below row 0; writing and reading both throw.
    EXPECT_THROW(board.Set({2, 0}, CellState::Cross, false), std::out_of_range);
    EXPECT_THROW(board.At({0, -1}), std::out_of_range);
}

// Row order runs from y = 0 upwards, hence (0, 0), then (3, 1), then (2, 2). The fill at (0, 2)
// belongs to the picture and stays, as do the cross and the earlier wrong mark on the bottom row.
TEST(CellBoard, SwitchingToLifeModeTurnsStrayFillsWrongInRowOrder) {
    CellBoard board =
        BoardOf({"#####", "#....", ".....", "....."}, {"#####", "#.#..", "...#.", "#x..!"});

    EXPECT_EQ(Journal(board.ConvertStrayFills()),
              (std::vector<std::string>{"(0,0)#>!", "(3,1)#>!", "(2,2)#>!"}));
    EXPECT_EQ(RowsOf(board.GetCells()), (Rows{"#####", "#.!..", "...!.", "!x..!"}));
    EXPECT_TRUE(board.ConvertStrayFills().empty());
}

// The first board is short of a row. The second has two rows but one is too long, so comparing row
// counts alone would let it through. Built from a picture only, a board takes the picture's size
// and starts empty.
TEST(CellBoard, CellsOfAnotherSizeThanThePictureAreRefused) {
    EXPECT_THROW(BoardOf({"##", "##"}, {"..."}), std::invalid_argument);
    EXPECT_THROW(BoardOf({"##", "##"}, {"..", "..."}), std::invalid_argument);
    EXPECT_EQ(RowsOf(CellBoard(PictureOf({"#.", ".."})).GetCells()), (Rows{"..", ".."}));
}

}  // namespace
}  // namespace nonogram_test
