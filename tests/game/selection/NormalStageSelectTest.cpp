/*
 * Plays through the selection of normal stages in the menu scene, from the lobby over the hall to
 * a floor's pages, and on to the map view or the play scene. Helpers turn page and button numbers
 * into object paths and read back the lit dot and the resting page, so the tests compare what is
 * on view with the manager's stage keys. Saved boards, completed stages and remembered pages are
 * mostly set up before a floor is opened, as the buttons show the state found then.
 */
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/views/ImageSwap.h"
#include "game/scenes/SceneNames.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/menu/MenuFixture.h"

namespace Quillfen::Palomir::menu_test {

namespace {

// Ends in a slash, as StagePath and the page checks append the page's name directly.
constexpr const char* PAGES = "Screens/NormalStageSelect/Pages/Content/";

class NormalStageSelectTest : public MenuFixture {
protected:
    // Lobby, hall and floor button; `floor` counts from 1.
    void OpenFloor(int floor) {
        // Works from the lobby and from the hall: after Back from a floor the hall is already
        // open, so the lobby step is skipped. Settling between presses lets each screen change
        // finish.
        Settle();
        if (CurrentScreen() == "Main") {
            Tap("Screens/Main/NormalLogicHallButton");
            Settle();
        }
        // These are object names of the scene and must match it letter for letter. Only floors 1
        // to 4 have an entry.
        const char* names[] = {"1HallButton", "2HallButon", "3HallButton", "4HallButton"};
        Tap(std::string("Screens/NormalLogicHall/") + names[floor - 1]);
        Settle();
    }
    // Both numbers count from 0 and the button starts again on each page: stage index 19 of a
    // floor is page 1, button 3.
    std::string StagePath(int page, int button) const {
        return PAGES + std::string("Page") + std::to_string(page) + "/StageButton" +
               std::to_string(button);
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* object = Find(path);
        // The placeholder lets a comparison fail with a readable text where a null object would
        // crash the test.
        return object != nullptr ? object->GetComponent<engine::Text>()->text : "<missing>";
    }
    // The lit dot, or -1 when none or more than one is lit.
    int LitDot() const {
        int lit = -1;
        // The loop has no bound of its own; it ends at the first number for which no dot exists.
        for (int i = 0;; ++i) {
            engine::GameObject* dot =
                Find("Screens/NormalStageSelect/PageIndicator/Dot" + std::to_string(i));
            if (dot == nullptr)
                return lit;
            // A hidden dot is passed over even when its image is still switched on, so it cannot
            // count as a second lit one.
            if (!dot->activeInHierarchy() || !dot->GetComponent<ImageSwap>()->IsActive())
                continue;
            if (lit != -1)
                return -1;
            lit = i;
        }
    }
    int ShownDots() const {
        int shown = 0;
        for (int i = 0; Find("Screens/NormalStageSelect/PageIndicator/Dot" + std::to_string(i));
             ++i)
            shown += Shown("Screens/NormalStageSelect/PageIndicator/Dot" + std::to_string(i));
        return shown;
    }
    // The page the view rests on, from where the content lies.
    int RestingPage() const {
        // The content moves left as pages advance, one page per 576 units: at x = -1152 the page
        // is 2. Rounding absorbs a small rest of the movement.
        const float x =
            Find("Screens/NormalStageSelect/Pages/Content")->transform().anchoredPosition.x;
        return static_cast<int>(std::lround(-x / 576));
    }
};

TEST_F(NormalStageSelectTest, AFloorHasOnePagePerSixteenStagesAndTheLastShowsTheRest) {
    // With 16 stages per page, three pages ending in 8 make 2 * 16 + 8 = 40 stages. Floor 1 fills
    // its last page completely.
    const struct {
        int floor, pages, onLastPage;
    } cases[] = {{1, 3, 16}, {2, 3, 8}, {3, 1, 3}, {4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        // Each case begins in a fresh run, so OpenFloor starts at the lobby every time.
        Restart();
        OpenFloor(c.floor);
        // Pages past the floor's count must be hidden too: for floor 3, Page1 and Page2.
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(page < c.pages, Shown(PAGES + std::string("Page") + std::to_string(page)));
        int shown = 0;
        for (int b = 0; b < 16; ++b)
            shown += Shown(StagePath(c.pages - 1, b));
        EXPECT_EQ(c.onLastPage, shown);
        EXPECT_EQ(c.pages, ShownDots());
        EXPECT_EQ(0, LitDot());
    }
}

TEST_F(NormalStageSelectTest, AnUntouchedStageShowsItsSizeInOrderOfTheFloor) {
    OpenFloor(2);
    for (int b : {0, 5, 15}) {
        SCOPED_TRACE(b);
        // FloorKeys counts floors from 0 and OpenFloor from 1, so both mean the second floor here.
        // The part of the key before the first underscore is the size.
        const std::string key = FloorKeys(1)[b];
        const std::string size = key.substr(0, key.find('_'));
        EXPECT_EQ(size + "x" + size, TextOf(StagePath(0, b) + "/Label"));
        EXPECT_FALSE(Shown(StagePath(0, b) + "/Picture"));
        EXPECT_FALSE(Shown(StagePath(0, b) + "/Name"));
    }
}

TEST_F(NormalStageSelectTest, AnUnsolvedStageShowsItsNumberInTheFloorOverItsSize) {
    // Index 17 is page 1, button 1 and carries the number 18, the third case below.
    const std::string saved = FloorKeys(0)[17];
    Nonogram::NonogramProgressSaveController::Progress progress;
    progress.cellStates.assign(5, std::vector<Nonogram::CellState>(5));
    Nonogram::NonogramProgressSaveController::Instance().SetProgress(saved, progress);
    // Index 1 is solved, and the numbers after it do not close up: button 15 still reads 16.
    Mgr().SetCompleteStage(FloorKeys(0)[1]);
    OpenFloor(1);
    // The number is page * 16 + button + 1, so page 2, button 7 gives 40. It runs on across pages.
    const struct {
        int page, button;
        const char* number;
    } cases[] = {{0, 0, "1"}, {0, 15, "16"}, {1, 1, "18"}, {2, 7, "40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string key = FloorKeys(0)[std::stoi(c.number) - 1];
        const std::string size = key.substr(0, key.find('_'));
        EXPECT_EQ(c.number, TextOf(StagePath(c.page, c.button) + "/Number"));
        EXPECT_TRUE(Shown(StagePath(c.page, c.button) + "/Number"));
        // A stored board replaces the size with "Saved" but leaves the number in place.
        EXPECT_EQ(key == saved ? "Saved" : size + "x" + size,
                  TextOf(StagePath(c.page, c.button) + "/Label"));
    }
    // A solved stage shows its picture and name instead.
    EXPECT_FALSE(Shown(StagePath(0, 1) + "/Number"));
}

TEST_F(NormalStageSelectTest, TurningPagesStopsAtBothEndsWithoutASound) {
    OpenFloor(1);
    // Opening the floor may already have made sounds, so the test counts from here.
    const int clicks = Clicks();
    Tap("Screens/NormalStageSelect/PrevButton");
    Settle();
    EXPECT_EQ(clicks, Clicks()) << "previous on the first page";
    EXPECT_EQ(0, RestingPage());

    for (int page : {1, 2}) {
        Tap("Screens/NormalStageSelect/NextButton");
        Settle();
        EXPECT_EQ(page, RestingPage());
        EXPECT_EQ(page, LitDot());
    }
    // Two turns, two sounds; the refused press on the first page added none.
    EXPECT_EQ(clicks + 2, Clicks());
    Tap("Screens/NormalStageSelect/NextButton");
    Settle();
    EXPECT_EQ(clicks + 2, Clicks()) << "next on the last page";
    EXPECT_EQ(2, RestingPage());

    Tap("Screens/NormalStageSelect/PrevButton");
    Settle();
    EXPECT_EQ(1, RestingPage());
    EXPECT_EQ(1, LitDot());
    EXPECT_EQ(clicks + 3, Clicks());
}

TEST_F(NormalStageSelectTest, ASwipeTurnsThePageAndTheDotsFollow) {
    OpenFloor(1);
    // The negative distance swipes left and turns forward, the positive one below turns back.
    // Checking the dot as well shows that it follows a swipe and not only the buttons.
    Drag(500, -400);
    Settle();
    EXPECT_EQ(1, RestingPage());
    EXPECT_EQ(1, LitDot());
    Drag(500, 400);
    Settle();
    EXPECT_EQ(0, RestingPage());
    EXPECT_EQ(0, LitDot());
}

TEST_F(NormalStageSelectTest, EachFloorRemembersItsPageAcrossVisitsAndRuns) {
    OpenFloor(1);
    Tap("Screens/NormalStageSelect/NextButton");
    Settle();
    Tap("Screens/NormalStageSelect/NextButton");
    Settle();
    Back();
    Settle();
    // The stored name ends in the floor's key, "first", so each floor has an entry of its own.
    // Leaving with Back has written it.
    EXPECT_EQ(2, engine::PlayerPrefs::GetInt("normalStagePagefirst", -1));

    OpenFloor(2);
    EXPECT_EQ(0, RestingPage()) << "another floor keeps its own page";
    EXPECT_EQ(0, LitDot());
    Tap("Screens/NormalStageSelect/NextButton");
    Settle();
    Back();
    Settle();

    // Floor 2 was left on page 1 in between, which must not touch the 2 kept for floor 1.
    OpenFloor(1);
    EXPECT_EQ(2, RestingPage());
    EXPECT_EQ(2, LitDot());

    // A new run has only the stored preferences to go by, so both floors are checked again.
    Restart();
    OpenFloor(1);
    EXPECT_EQ(2, RestingPage());
    Back();
    Settle();
    OpenFloor(2);
    EXPECT_EQ(1, RestingPage());
}

TEST_F(NormalStageSelectTest, ARememberedPageBeyondAShorterFloorShowsItsLastPage) {
    // Floor 2 has pages 0 to 2, so 5 lies beyond its end.
    engine::PlayerPrefs::SetInt("normalStagePagesecond", 5);
    OpenFloor(2);
    EXPECT_EQ(2, RestingPage());
    EXPECT_EQ(-1, LitDot()) << "no dot for a page that does not exist";
    // Prev steps from the page on view, 2 - 1 = 1. Stepping from the stored 5 would lead to 4.
    Tap("Screens/NormalStageSelect/PrevButton");
    Settle();
    EXPECT_EQ(1, RestingPage());
    EXPECT_EQ(1, LitDot());
}

TEST_F(NormalStageSelectTest, AStageWithASavedBoardShowsSavedUntilItIsSolved) {
    const std::string key = FloorKeys(0)[17];
    Nonogram::NonogramProgressSaveController::Progress progress;
    // The board has to be as large as the stage, so its size is taken from the front of the key.
    const int size = std::stoi(key.substr(0, key.find('_')));
    progress.cellStates.assign(size, std::vector<Nonogram::CellState>(size));
    progress.lifeCount = 3;
    Nonogram::NonogramProgressSaveController::Instance().SetProgress(key, progress);
    // Setting progress is followed by an explicit save, so that the run after Restart can read it
    // from the file.
    ASSERT_TRUE(Nonogram::NonogramProgressSaveController::Instance().SaveSaveData());
    Restart();

    OpenFloor(1);
    EXPECT_EQ("Saved", TextOf(StagePath(1, 1) + "/Label"));
    // The neighbour at index 16 has no board, which shows that the label belongs to one stage and
    // not to the page.
    EXPECT_NE("Saved", TextOf(StagePath(1, 0) + "/Label"));

    // Completion outranks the stored board, which is not removed here. The floor is left and
    // opened again so that the button is filled anew.
    Mgr().SetCompleteStage(key);
    Back();
    Settle();
    OpenFloor(1);
    EXPECT_FALSE(Shown(StagePath(1, 1) + "/Label"));
    EXPECT_TRUE(Shown(StagePath(1, 1) + "/Picture"));
}

TEST_F(NormalStageSelectTest, ASolvedStageShowsItsPictureAndNameAndOpensTheMapView) {
    const std::string key = FloorKeys(0)[2];
    Mgr().SetCompleteStage(key);
    OpenFloor(1);
    const std::string button = StagePath(0, 2);
    EXPECT_FALSE(Shown(button + "/Label"));
    ASSERT_TRUE(Shown(button + "/Picture"));
    EXPECT_EQ(Mgr().normalNonogramController->GetSprite(key, true),
              Find(button + "/Picture")->GetComponent<engine::Image>()->sprite);
    // Two null sprites would pass the comparison above, so the picture itself is checked as well.
    EXPECT_NE(nullptr, Find(button + "/Picture")->GetComponent<engine::Image>()->sprite);
    const std::string name = TextOf(button + "/Name");
    EXPECT_FALSE(name.empty());
    EXPECT_NE(key, name) << "the shipped stages have names";

    const int clicks = Clicks();
    Tap(button);
    // A solved stage opens a popup over the selection and does not load a scene.
    EXPECT_EQ(SceneNames::MAIN, SceneName());
    ASSERT_TRUE(Shown("Popups/MapView"));
    EXPECT_EQ(clicks + 1, Clicks());
    EXPECT_EQ(key, Mgr().ActiveStageInfo()->uniqueKey);
    EXPECT_EQ(name, TextOf("Popups/MapView/Panel/Title"));
    EXPECT_EQ(Mgr().normalNonogramController->GetSprite(key, true),
              Find("Popups/MapView/Panel/Frame/Map")->GetComponent<engine::Image>()->sprite);

    // With the popup open, Back closes only that; the selection screen stays, as the check below
    // shows.
    Back();
    EXPECT_FALSE(Shown("Popups/MapView")) << "the back key closes the map view";
    EXPECT_EQ(clicks + 2, Clicks());
    EXPECT_EQ("NormalStageSelect", CurrentScreen());

    Tap(button);
    Tap("Popups/MapView/Panel/CloseButton");
    EXPECT_FALSE(Shown("Popups/MapView"));

    Tap(button);
    // Set to the wrong value on purpose: replaying a normal stage has to clear it, and a flag that
    // was false already would prove nothing.
    Mgr().playBigMap = true;
    Tap("Popups/MapView/Panel/ReplayButton");
    EXPECT_EQ(SceneNames::PLAY, SceneName());
    EXPECT_FALSE(Mgr().playBigMap);
    EXPECT_EQ(key, Mgr().ActiveStageInfo()->uniqueKey);
}

TEST_F(NormalStageSelectTest, ChoosingAnUnsolvedStageMakesItActiveAndPlaysIt) {
    OpenFloor(2);
    Tap("Screens/NormalStageSelect/NextButton");
    Settle();
    // Page 1, button 3 is index 16 + 3 = 19 of the second floor.
    const std::string key = FloorKeys(1)[16 + 3];
    Mgr().playBigMap = true;
    const int clicks = Clicks();
    Tap(StagePath(1, 3));
    EXPECT_EQ(SceneNames::PLAY, SceneName());
    EXPECT_EQ(clicks + 1, Clicks());
    const Nonogram::StageInfo* stage = Mgr().ActiveStageInfo();
    ASSERT_NE(nullptr, stage);
    EXPECT_EQ(key, stage->uniqueKey);
    // The key is split at its first underscore only: what stands before it is the size, and
    // everything after it is the stage's own key, further underscores included.
    EXPECT_EQ(key.substr(key.find('_') + 1), stage->key);
    const int size = std::stoi(key.substr(0, key.find('_')));
    EXPECT_EQ(size, stage->width);
    EXPECT_EQ(size, stage->height);
    EXPECT_EQ(size, static_cast<int>(stage->sizeType));
    EXPECT_FALSE(Mgr().playBigMap);
    // The page is stored although Back was never pressed; loading the play scene is enough.
    EXPECT_EQ(1, engine::PlayerPrefs::GetInt("normalStagePagesecond", -1))
        << "leaving the scene stores the page";
}

}  // namespace

}  // namespace Quillfen::Palomir::menu_test
