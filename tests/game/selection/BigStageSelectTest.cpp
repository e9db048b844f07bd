/*
 * Exercises the masterpiece selection screen from tile presses to stored settings. Each test
 * prepares progress or settings first, then enters a floor, since entering is what fills the pages
 * from the manager's active floor and the saved state. Presses and waits follow, and the checks
 * read the page controller, its pages and their buttons directly. Tests that restart the run must
 * fetch pages anew, because the old objects go with the old host.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "game/selection/BigStagePage.h"
#include "game/selection/BigStagePageController.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/selection/BigSelectionFixture.h"

namespace Quillfen::Palomir::big_selection_test {
namespace {

// The component is dereferenced unchecked, so the object must be a page, as those from Page() are.
BigStagePage& PageOf(engine::GameObject* page) {
    return *page->GetComponent<BigStagePage>();
}

float Alpha(const engine::Image* image) {
    return image->color.a;
}

class BigStageSelectTest : public BigSelectionFixture {};

TEST_F(BigStageSelectTest, AValidTileBecomesTheSelectionAndLoadsPlay) {
    EnterFloor(0);
    // Garden's tile (0, 0), the top-left one.
    Tap(Tile(0, 0));
    Frames();

    NonogramMgr& mgr = Mgr();
    EXPECT_TRUE(mgr.playBigMap);
    // Pointer identity again: the manager must refer to the catalogue's own garden, not to a copy.
    EXPECT_EQ(mgr.ActiveBigStageInfo(), &Floor(0).bigStageInfos[0]);
    ASSERT_NE(mgr.ActiveStageInfo(), nullptr);
    // A tile's key is made of size, masterpiece key, column and row.
    EXPECT_EQ(mgr.ActiveStageInfo()->uniqueKey, "5_garden_0_0");
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(BigStageSelectTest, AnEmptyTileIsMarkedCompleteAtOnceAndNothingLoads) {
    EnterFloor(0);
    const std::string sceneBefore = SceneName();
    engine::GameObject* tile = Tile(0, 1);  // garden's top-right tile, empty
    // Guards the index: in a grid two wide, tile 1 is column 1, row 0. Rows of tiles count from
    // the top, while the texture's count from the bottom, so this is the part the fixture leaves
    // blank at x >= 5, y >= 5.
    ASSERT_EQ(tile->GetComponent<BigStageButton>()->stageInfo.uniqueKey, "5_garden_1_0");
    Tap(tile);
    Frames(2);

    EXPECT_TRUE(Mgr().IsCompleteStage("5_garden_1_0"));
    EXPECT_FALSE(Mgr().playBigMap);
    EXPECT_EQ(SceneName(), sceneBefore);
    auto* button = tile->GetComponent<BigStageButton>();
    // The tile is uncovered within the same visit; the screen is not entered again.
    EXPECT_EQ(Alpha(button->questionImage), 0);
    EXPECT_FALSE(button->questionText->gameObject()->activeSelf());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(BigStageSelectTest, TilesFillASquareOf440RowsFromTheTopAndShowTheirState) {
    // A stored board marks the tile as begun, not as done, even with every cell coloured. Column
    // 2, row 0 is tile 2.
    Nonogram::NonogramProgressSaveController::Instance().SetProgress(
        "5_quad_2_0", {std::vector(5, std::vector(5, Nonogram::CellState::Color)), 3, 3, false});
    // Column 3, row 2 is tile 2 * 4 + 3 = 11, the last one.
    Mgr().SetCompleteStage("5_quad_3_2");
    EnterFloor(2);

    BigStagePage& page = PageOf(Page(0));
    EXPECT_EQ(page.gridLayoutGroup->constraintCount, 4);
    // The longer side sets the cell: 440 / 4 = 110. The three rows then take up only 330 of the
    // square.
    EXPECT_FLOAT_EQ(page.gridLayoutGroup->cellSize.x, 110);
    EXPECT_FLOAT_EQ(page.gridLayoutGroup->cellSize.y, 110);
    ASSERT_EQ(page.listOfButton.size(), 12u);
    const engine::Rect first = Tile(0, 0)->transform().WorldRect();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        auto* tile = Tile(0, i)->GetComponent<BigStageButton>();
        // Turns the grid index into column and row, so tile 6 is column 2, row 1 with the key
        // "5_quad_2_1".
        const int x = i % 4, y = i / 4;
        EXPECT_EQ(tile->stageInfo.uniqueKey,
                  "5_quad_" + std::to_string(x) + "_" + std::to_string(y));
        const engine::Rect rect = Tile(0, i)->transform().WorldRect();
        // Offsets are measured from tile 0 in whole tile widths, so neither the place of the page
        // nor the canvas scale matters.
        EXPECT_NEAR(rect.x - first.x, x * rect.width, 0.01);
        // Screen y grows upwards: later rows lie lower.
        EXPECT_NEAR(first.y - rect.y, y * rect.height, 0.01);
    }
    // One tile for each state: 0 untouched, 2 with a stored board, 11 completed. The completed one
    // keeps the text "?" although its mark is hidden, so the text alone does not tell the state.
    const struct {
        int index;
        const char* mark;
        float coverAlpha;
        bool markShown;
    } states[] = {{0, "?", 1, true}, {2, "!", 1, true}, {11, "?", 0, false}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.index);
        auto* tile = Tile(0, s.index)->GetComponent<BigStageButton>();
        EXPECT_EQ(tile->questionText->text, s.mark);
        EXPECT_EQ(Alpha(tile->questionImage), s.coverAlpha);
        EXPECT_EQ(tile->questionText->gameObject()->activeSelf(), s.markShown);
    }
    EXPECT_EQ(page.mapSizeText->text, "5x5");
    EXPECT_EQ(page.mapNameText->text, "Four Seasons");
}

TEST_F(BigStageSelectTest, TheFloorAndTheHallHeadTheScreenInTheCurrentLanguage) {
    using Language = Localization::LocalizationMgr::Language;
    // Floor indices count from 0 and titles from 1, so index 2 reads "Floor 3".
    const struct {
        int floor;
        Language language;
        const char* title;
        const char* hall;
    } cases[] = {{0, Language::English, "Floor 1", "Masterpiece Hall"},
                 {2, Language::English, "Floor 3", "Masterpiece Hall"},
                 {1, Language::Korean, "2층", "명작 홀"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The language is changed while the screen is hidden, so the texts are checked as set on
        // entering.
        Localization::LocalizationMgr::Instance()->ChangeLanguage(c.language);
        EnterFloor(c.floor);
        // Find returns null for a hidden object, so this stops the test before the dereference
        // below.
        ASSERT_NE(Find("BigStageSelect/Title"), nullptr);
        EXPECT_EQ(Find("BigStageSelect/Title")->GetComponent<engine::Text>()->text, c.title);
        EXPECT_EQ(Find("BigStageSelect/Hall")->GetComponent<engine::Text>()->text, c.hall);
        LeaveScreen();
    }
}

TEST_F(BigStageSelectTest, EachFloorRemembersItsPageAcrossVisitsAndRuns) {
    EnterFloor(1);
    Tap("BigStageSelect/NextButton");
    Tap("BigStageSelect/NextButton");
    // Lets the glide between pages finish before the state is read.
    host->Wait(0.5);
    EXPECT_EQ(screen->bigStagePageController->currentPage, 2);
    LeaveScreen();
    // The number in the key is the floor's index. The fallback -1 keeps a missing entry apart from
    // a stored page 0.
    EXPECT_EQ(PlayerPrefsDatas::GetIntData("bigStagePage1", -1), 2);

    EnterFloor(0);
    // Floor 0 was never visited, so it must open on its first page and not on the 2 just stored
    // for floor 1.
    EXPECT_EQ(screen->bigStagePageController->currentPage, 0);
    LeaveScreen();

    Restart();
    EnterFloor(1);
    EXPECT_EQ(screen->bigStagePageController->currentPage, 2);
    // The remembered page has to reach the controller, the scroller and the dots alike; each keeps
    // its own state.
    EXPECT_EQ(screen->bigStagePageController->pageScroller->CurrentPage(), 2);
    EXPECT_EQ(screen->bigStagePageController->pageFillIconController->imageSwaps[2]->IsActive(),
              true);
}

TEST_F(BigStageSelectTest, NextOnTheLastPageAndPrevOnTheFirstDoNothing) {
    EnterFloor(0);
    Tap("BigStageSelect/PrevButton");
    // A press that cannot turn the page is silent as well, so the sound count shows whether it was
    // taken.
    EXPECT_EQ(Clicks(), 0);
    Tap("BigStageSelect/NextButton");
    host->Wait(0.5);
    Tap("BigStageSelect/NextButton");
    host->Wait(0.5);
    EXPECT_EQ(screen->bigStagePageController->currentPage, 1);
    // Floor 0 has two pages: only the first Next moved, and it made the only sound.
    EXPECT_EQ(Clicks(), 1);
}

// Completes every tile of garden, so its page offers the switch; ladybug stays unsolved.
void CompleteGarden(NonogramMgr& mgr) {
    // The blank top-right tile, "5_garden_1_0", is marked like the others, since completion is
    // recorded per tile key.
    for (const char* key : {"5_garden_0_0", "5_garden_1_0", "5_garden_0_1", "5_garden_1_1"})
        mgr.SetCompleteStage(key);
}

TEST_F(BigStageSelectTest, ACompletedPageShowsTheIllustrationWhenTheSettingSaysSo) {
    CompleteGarden(Mgr());
    // Set before the floor is entered, so the page must open with the illustration already in
    // place; the exact alphas below leave no room for a fade.
    BigStagePageController::SetShowOriginGraphic(true);
    EnterFloor(0);

    BigStagePage& garden = PageOf(Page(0));
    EXPECT_TRUE(garden.isCompleted);
    EXPECT_EQ(Alpha(garden.mapIlustImage), 1);
    EXPECT_EQ(Alpha(garden.mapImage), 0);
    EXPECT_FALSE(garden.buttonHolder->activeSelf());
    EXPECT_TRUE(garden.toggleController->gameObject()->activeSelf());
    EXPECT_TRUE(garden.toggleController->IsOn());

    // The setting is on for this page too, but an unsolved masterpiece keeps its map and tiles and
    // offers no switch.
    BigStagePage& ladybug = PageOf(Page(1));
    EXPECT_FALSE(ladybug.isCompleted);
    EXPECT_EQ(Alpha(ladybug.mapIlustImage), 0);
    EXPECT_EQ(Alpha(ladybug.mapImage), 1);
    EXPECT_TRUE(ladybug.buttonHolder->activeSelf());
    EXPECT_FALSE(ladybug.toggleController->gameObject()->activeSelf());
}

TEST_F(BigStageSelectTest, TheSwitchCrossFadesOverASecondAndTheSettingPersists) {
    CompleteGarden(Mgr());
    EnterFloor(0);
    BigStagePage& garden = PageOf(Page(0));
    ASSERT_FALSE(garden.toggleController->IsOn());
    EXPECT_TRUE(garden.buttonHolder->activeSelf());

    Tap(garden.toggleController->gameObject());
    EXPECT_TRUE(BigStagePageController::ShowOriginGraphic());
    EXPECT_EQ(PlayerPrefsDatas::GetIntData("ShowOriginGraphic", -1), 1);
    // The tiles go at the start of the fade, not at its end.
    EXPECT_FALSE(garden.buttonHolder->activeSelf());
    // Partway through the fade, both pictures show.
    host->Wait(0.4);
    // The bounds are wide so that only a fade under way is required, not a certain curve.
    EXPECT_GT(Alpha(garden.mapIlustImage), 0.1f);
    EXPECT_LT(Alpha(garden.mapIlustImage), 0.99f);
    // Brings the total to 1.1 seconds, just past the fade, so the end values can be compared
    // exactly.
    host->Wait(0.7);
    EXPECT_EQ(Alpha(garden.mapIlustImage), 1);
    EXPECT_EQ(Alpha(garden.mapImage), 0);
    EXPECT_TRUE(garden.toggleController->IsOn());
    // The unsolved page follows the setting with its grid still shown.
    BigStagePage& ladybug = PageOf(Page(1));
    EXPECT_TRUE(ladybug.buttonHolder->activeSelf());
    EXPECT_EQ(Alpha(ladybug.mapImage), 1);

    LeaveScreen();
    Restart();
    // The tiles are completed again in the new run, so the checks below rest on the stored setting
    // alone.
    CompleteGarden(Mgr());
    EnterFloor(0);
    // The page is looked up again, as the references taken before Restart no longer point to live
    // objects.
    EXPECT_TRUE(PageOf(Page(0)).toggleController->IsOn());
    EXPECT_EQ(Alpha(PageOf(Page(0)).mapIlustImage), 1);
}

TEST_F(BigStageSelectTest, APressWhileTheSwitchFlipsIsIgnored) {
    CompleteGarden(Mgr());
    EnterFloor(0);
    engine::GameObject* toggle = PageOf(Page(0)).toggleController->gameObject();
    Tap(toggle);
    // Makes sure the second press really falls within the flip; otherwise the test would pass
    // without showing anything.
    ASSERT_TRUE(PageOf(Page(0)).toggleController->toggle->switching());
    Tap(toggle);
    // Outlasts the flip. Had the second press counted, the setting would be off again by now.
    host->Wait(1.2);
    EXPECT_TRUE(BigStagePageController::ShowOriginGraphic());
    EXPECT_TRUE(PageOf(Page(0)).toggleController->IsOn());
}

TEST_F(BigStageSelectTest, ReenteringReusesThePooledPages) {
    EnterFloor(1);
    // A copy of the list, because the controller refills its own when the next floor is entered.
    std::vector<BigStagePage*> first = screen->bigStagePageController->bigStagePages;
    LeaveScreen();
    EnterFloor(0);
    ASSERT_EQ(screen->bigStagePageController->bigStagePages.size(), 2u);
    // The oldest of the returned pages comes back first.
    EXPECT_EQ(screen->bigStagePageController->bigStagePages[0], first[0]);
    EXPECT_EQ(screen->bigStagePageController->bigStagePages[1], first[1]);
    // Five pages were returned and two are in use; the three left in the pool must not count as
    // pages to scroll to.
    EXPECT_EQ(screen->bigStagePageController->pageScroller->PageCount(), 2);
}

}  // namespace
}  // namespace Quillfen::Palomir::big_selection_test
