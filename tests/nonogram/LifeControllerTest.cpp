/*
 * Checks the lives of a puzzle, kept as a queue of icons that are also children of a row object.
 * Lives are lost through a wrong fill or a direct call, and the row is shown or hidden by the
 * mode-change action or by Init. A lost icon leaves the queue at once but stays a child of the row
 * until the frame ends, so children are counted after Frame().
 */
#include "nonogram/LifeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nonogram/PuzzleCoreFixture.h"

namespace nonogram_test {
namespace {

using LifeControllerTest = PuzzleCore;

TEST(LifeController, ANewPuzzleStartsWithLivesByBoardWidth) {
    // The steps are uneven, 3 lives at 10 but 5 at 15, and a width of 7 gets as many as 5.
    const std::pair<int, int> cases[] = {{5, 2}, {10, 3}, {15, 5}, {20, 6}, {7, 2}};
    for (auto [width, lives] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(Nonogram::LifeController::StartLifeCount(width), lives);
    }
}

TEST_F(LifeControllerTest, EveryWrongFillCostsTheOldestIcon) {
    Build({"#.........", ".........."}, {.lifeMode = true, .autoCross = false});
    engine::GameObject* row = lives->lifeLayoutGroup->gameObject();
    ASSERT_EQ(lives->LifeCount(), 3);
    engine::GameObject* second = row->GetChild(1);
    game->CurrentMarkType = MarkType::O;

    // This cell is in the bottom row, outside the picture, so filling it is wrong.
    checker->CheckPadCell({1, 0});

    EXPECT_EQ(lives->LifeCount(), 2);
    EXPECT_EQ(lives->queueOfLife.front(), second);
    // Gone from the row at once, though destroying waits for the end of the frame.
    EXPECT_FALSE(row->GetChild(0)->activeSelf());
    Frame();
    EXPECT_EQ(row->childCount(), 2u);
    EXPECT_EQ(row->GetChild(0), second);
}

TEST_F(LifeControllerTest, LosingWithNoLivesLeftDoesNothingAndNewLivesJoinTheEnd) {
    Build({"#"}, {.lifeMode = true});
    lives->LoseLife();
    lives->LoseLife();
    lives->LoseLife();
    // Destroys the lost icons; otherwise they would still be counted among the row's children
    // below.
    Frame();
    ASSERT_EQ(lives->LifeCount(), 0);

    lives->AddLife();
    lives->AddLife();

    EXPECT_EQ(lives->LifeCount(), 2);
    engine::GameObject* row = lives->lifeLayoutGroup->gameObject();
    ASSERT_EQ(row->childCount(), 2u);
    // Queue and row must keep the same order, since the front of the queue is the next icon to go.
    EXPECT_EQ(row->GetChild(1), lives->queueOfLife.back());
}

TEST_F(LifeControllerTest, FreeModeHidesTheLivesAndKeepsTheirNumber) {
    Build({"#####"}, {.lifeMode = true});
    lives->LoseLife();
    ASSERT_TRUE(lives->gameObject()->activeSelf());

    game->lifeModeChangedAction.Invoke(false);
    EXPECT_FALSE(lives->gameObject()->activeSelf());
    // A board 5 wide starts with two lives and one was lost; hiding must not reset that.
    EXPECT_EQ(lives->LifeCount(), 1);

    game->lifeModeChangedAction.Invoke(true);
    EXPECT_TRUE(lives->gameObject()->activeSelf());
    EXPECT_EQ(lives->LifeCount(), 1);
}

TEST_F(LifeControllerTest, InitShowsTheGivenLivesInThePresentMode) {
    Build({"#"}, {.lifeMode = false});
    EXPECT_FALSE(lives->gameObject()->activeSelf());

    NonogramSetting::LifeMode = true;
    // Init reads the mode from the setting, as no action is fired here, and the count becomes
    // exactly 4, not 4 more.
    lives->Init(4);
    EXPECT_TRUE(lives->gameObject()->activeSelf());
    EXPECT_EQ(lives->LifeCount(), 4);
}

}  // namespace
}  // namespace nonogram_test
