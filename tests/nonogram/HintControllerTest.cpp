/*
 * Checks which cells a hint may correct, how many it takes, and when it is refused. A test builds
 * a puzzle with the PuzzleCore fixture, presses the hint button or calls its handler, and compares
 * the board, the hints left, the toasts and the announced changes. A hint must leave at least one
 * cell for the player, so with one or none to correct it is refused and not spent. Which cells it
 * picks is random, so the tests check rules and counts instead of fixed positions.
 */
#include "nonogram/HintController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/nonogram/PuzzleCoreFixture.h"

namespace nonogram_test {
namespace {

using HintControllerTest = PuzzleCore;

TEST(HintController, ANewPuzzleStartsWithHintsByBoardWidth) {
    // A width of 7 gets one hint, the same as 5.
    const std::pair<int, int> cases[] = {{5, 1}, {10, 2}, {15, 3}, {20, 4}, {7, 1}};
    for (auto [width, hints] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(Nonogram::HintController::StartHintCount(width), hints);
    }
}

struct HintCase {
    const char* name;
    bool lifeMode;
    Rows picture;
    Rows board;
    // Every cell a hint may change, drawn as the board after changing them all; '.' elsewhere.
    Rows corrections;
    // The smaller of a limit by width, 2 cells at 5 wide and 3 at 10 wide, and one less than the
    // number of cells to correct. Three stray fills give 2; two missing cells give 1.
    int changed;
};

TEST_F(HintControllerTest, AHintCorrectsOnlyWrongOrMissingCellsAndNeverTheLastOne) {
    // clang-format off
    const HintCase cases[] = {
        {"free mode, 5 wide: two of three stray fills become crosses",
         false, {".....", "....."}, {"#.#..", "..#.."}, {"x.x..", "..x.."}, 2},
        {"free mode: missing and crossed picture cells are filled, fills and wrongs stay",
         false, {"###..", "###.."}, {"#x.!.", "!.x.."}, {".##..", ".##.."}, 2},
        {"life mode: a crossed picture cell counts, a fill outside the picture is never crossed",
         true, {"###..", "###.."}, {"#x.#.", "##x.."}, {".##..", "..#.."}, 2},
        {"10 wide: three cells at most",
         false, {"##########"}, {"x........."}, {"##########"}, 3},
        {"10 wide, two cells to correct: one", false, {"#########."}, {"#######..."},
         {".......##."}, 1},
    };
    // clang-format on
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice is random; each run must keep to the rules.
        for (int run = 0; run < 20; ++run) {
            // Built anew for each run, so the hint count and the board start the same. Auto-cross
            // is off because its crosses would be counted as cells that the hint changed.
            Build(c.picture, {.lifeMode = c.lifeMode, .autoCross = false}, c.board);
            // Read after Build, so that only applies made by the hint count.
            const int applies = renderer->mapTexture->ApplyCount();

            hints->OnHintButtonClick();

            const Rows after = Board();
            int changed = 0;
            for (size_t y = 0; y < after.size(); ++y) {
                for (size_t x = 0; x < after[y].size(); ++x) {
                    if (after[y][x] == c.board[y][x])
                        continue;
                    ++changed;
                    // A fill or cross put where no correction is allowed meets a '.' here and
                    // fails.
                    EXPECT_EQ(after[y][x], c.corrections[y][x]) << "row " << y << " column " << x;
                }
            }
            EXPECT_EQ(changed, c.changed);
            // A press costs one hint however many cells it changes.
            EXPECT_EQ(hints->RemainingHint(),
                      Nonogram::HintController::StartHintCount(game->width) - 1);
            EXPECT_EQ(renderer->mapTexture->ApplyCount(), applies + 1);
            EXPECT_TRUE(toasts.empty());
        }
    }
}

TEST_F(HintControllerTest, WithOneCellLeftTheHintIsKeptAndAToastSaysSo) {
    // 10 wide, two cells to correct: the first hint corrects one, the second finds only the last.
    Build({"#########."}, {.lifeMode = false, .autoCross = false}, Rows{"#######.x."});
    // A second hint must be in stock, or the second press would stop for lack of hints and not for
    // lack of cells.
    ASSERT_EQ(hints->RemainingHint(), 2);

    hints->OnHintButtonClick();
    EXPECT_EQ(hints->RemainingHint(), 1);
    const Rows once = Board();

    hints->OnHintButtonClick();
    EXPECT_EQ(hints->RemainingHint(), 1);
    EXPECT_EQ(Board(), once);
    EXPECT_EQ(toasts, std::vector<std::string>{"noHint"});
    // A refused press still clicks, as long as a hint is left.
    EXPECT_EQ(buttonSounds, 2);
    EXPECT_EQ(hints->text->text, "1");
    EXPECT_TRUE(hintButton->interactable);
}

TEST_F(HintControllerTest, ASolvedBoardHasNoHintToGive) {
    // The cross lies outside the picture, so nothing on this board needs correcting.
    Build({"#."}, {.lifeMode = false, .autoCross = false}, Rows{"#x"});
    hints->OnHintButtonClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"noHint"});
    EXPECT_EQ(hints->RemainingHint(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(HintControllerTest, WithNoHintsLeftTheButtonIsOffAndAPressDoesNothing) {
    Build({"#####"}, {.lifeMode = false, .autoCross = false});
    // Pressing through the button's event also shows that it is wired to the handler.
    hintButton->onClick.Invoke();
    ASSERT_EQ(hints->RemainingHint(), 0);
    EXPECT_FALSE(hintButton->interactable);
    EXPECT_EQ(hints->text->text, "0");
    const Rows before = Board();
    // Cleared so that the count covers just the press that follows.
    buttonSounds = 0;

    // Called directly to reach the handler's own check, which must hold even when the button does
    // not stop the press.
    hints->OnHintButtonClick();

    EXPECT_EQ(Board(), before);
    EXPECT_EQ(buttonSounds, 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HintControllerTest, HintChangesAreOrdinaryChangesThatCompleteLines) {
    // Two picture cells left on a 5-wide board with one hint: it fills one and completes its line.
    Build({"#....", "#...."}, {.lifeMode = false, .autoCross = true});
    hints->OnHintButtonClick();
    ASSERT_FALSE(changes.empty());
    // The hint's own fill is announced before the crosses that it sets off, so the first entry is
    // the filled cell.
    EXPECT_TRUE(changes.front().saveMotion);
    EXPECT_EQ(changes.front().after, CellState::Color);
    // The filled cell's row has clue 1 and completes, so its other cells are crossed.
    const int y = changes.front().cell.y;
    EXPECT_TRUE(lines->GetHorizontalLogicGroupCompleted(y));
    // Cell rows count from the bottom and Board() lists the top row first, so in two rows y
    // becomes 1 - y.
    EXPECT_EQ(Board()[1 - y], "#xxxx");
}

}  // namespace
}  // namespace nonogram_test
