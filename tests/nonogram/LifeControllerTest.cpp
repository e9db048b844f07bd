/*
 * Follows the hearts of life mode from a new puzzle through losses, refills and mode switches. The
 * living icons wait in queueOfLife with the oldest at the front; a lost one leaves the queue but
 * stays a child of the layout row, so LifeCount and childCount differ until new lives take the
 * spent places. Frames are run between a change and a look at the row, because layout and fading
 * need time to pass.
 */
#include "nonogram/LifeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "tests/nonogram/PuzzleCoreFixture.h"

namespace nonogram_test {
namespace {

using LifeControllerTest = PuzzleCore;

// The steps are uneven: from width 5 to 10 adds one life, 10 to 15 adds two, 15 to 20 adds one. A
// width between them, 7, gets the same two as 5.
TEST(LifeController, ANewPuzzleStartsWithLivesByBoardWidth) {
    const std::pair<int, int> cases[] = {{5, 2}, {10, 3}, {15, 5}, {20, 6}, {7, 2}};
    for (auto [width, lives] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(Nonogram::LifeController::StartLifeCount(width), lives);
    }
}

TEST_F(LifeControllerTest, EveryWrongFillCostsTheOldestIconWhichFadesWhereItStands) {
    Build({"#.........", ".........."}, {.lifeMode = true, .autoCross = false});
    engine::GameObject* row = lives->lifeLayoutGroup->gameObject();
    ASSERT_EQ(lives->LifeCount(), 3);
    engine::GameObject* first = row->GetChild(0);
    engine::GameObject* second = row->GetChild(1);
    Frame();
    const engine::Rect secondBefore = second->transform().WorldRect();
    game->CurrentMarkType = MarkType::O;

    checker->CheckPadCell({1, 0});

    EXPECT_EQ(lives->LifeCount(), 2);
    EXPECT_EQ(lives->queueOfLife.front(), second);
    // The lost icon keeps its place, so the others do not move; it pops and fades to a faint
    // spent heart.
    Frame(static_cast<int>(Nonogram::LifeController::SPENT_DURATION * 60 / 3));
    // A third of the effect has run, counting 60 frames to the second, so the pop is caught while
    // the icon is still enlarged. The 60 frames further down carry it to its resting scale and
    // alpha.
    ASSERT_EQ(row->childCount(), 3u);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_GT(first->transform().localScale.x, 1.2f);
    Frame(60);
    EXPECT_EQ(second->transform().WorldRect(), secondBefore);
    EXPECT_FLOAT_EQ(first->transform().localScale.x, 1);
    auto* group = first->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, Nonogram::LifeController::SPENT_ALPHA);
}

// A board one cell wide has two lives, so the third LoseLife meets an empty queue. The refill must
// leave two children, not four, with the queue's order matching the row from left to right.
TEST_F(LifeControllerTest, LosingWithNoLivesLeftDoesNothingAndNewLivesTakeTheSpentPlaces) {
    Build({"#"}, {.lifeMode = true});
    lives->LoseLife();
    lives->LoseLife();
    lives->LoseLife();
    Frame();
    ASSERT_EQ(lives->LifeCount(), 0);
    engine::GameObject* row = lives->lifeLayoutGroup->gameObject();
    EXPECT_EQ(row->childCount(), 2u) << "the two spent hearts stay";

    lives->AddLife();
    lives->AddLife();
    Frame();

    EXPECT_EQ(lives->LifeCount(), 2);
    ASSERT_EQ(row->childCount(), 2u);
    EXPECT_EQ(row->GetChild(0), lives->queueOfLife.front());
    EXPECT_EQ(row->GetChild(1), lives->queueOfLife.back());
    EXPECT_TRUE(lives->spentLives.empty());
}

TEST_F(LifeControllerTest, FreeModeHidesTheLivesAndKeepsTheirNumber) {
    Build({"#####"}, {.lifeMode = true});
    lives->LoseLife();
    ASSERT_TRUE(lives->gameObject()->activeSelf());

    // The test raises the action without writing NonogramSetting::LifeMode itself, so the row has
    // to follow the value passed along.
    game->lifeModeChangedAction.Invoke(false);
    EXPECT_FALSE(lives->gameObject()->activeSelf());
    EXPECT_EQ(lives->LifeCount(), 1);

    game->lifeModeChangedAction.Invoke(true);
    EXPECT_TRUE(lives->gameObject()->activeSelf());
    EXPECT_EQ(lives->LifeCount(), 1);
}

TEST_F(LifeControllerTest, InitShowsTheGivenLivesInThePresentMode) {
    Build({"#"}, {.lifeMode = false});
    EXPECT_FALSE(lives->gameObject()->activeSelf());

    NonogramSetting::LifeMode = true;
    // Leaves a spent heart behind for Init to clear away; if it were kept, the row would hold five
    // children instead of four.
    lives->LoseLife();
    lives->Init(4);
    EXPECT_TRUE(lives->gameObject()->activeSelf());
    EXPECT_EQ(lives->LifeCount(), 4);
    Frame();
    EXPECT_EQ(lives->lifeLayoutGroup->gameObject()->childCount(), 4u) << "no spent heart is kept";
}

}  // namespace
}  // namespace nonogram_test
