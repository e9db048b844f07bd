/*
 * Drives the main menu as a player would, by tapping objects by path, pressing the back key and
 * letting time pass, and checks which screens, shared buttons and popups show. The current
 * screen's name changes as soon as a move begins, while the old screen stays visible until its
 * slide ends, so tests settle before they check that it is gone or tap again. ENTER_SCREEN_NAME
 * and the selection in NonogramMgr outlast a scene load and decide what the menu opens on after a
 * puzzle. Click counts stand for the sounds played, so an extra or missing one is noticed.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/menu/MainController.h"
#include "game/scenes/SceneNames.h"
#include "tests/game/menu/MenuFixture.h"

namespace Quillfen::Palomir::menu_test {

namespace {

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, FirstStartSlidesFromTitleToTheLobbyWithHelpShownAndBackgroundHidden) {
    EXPECT_EQ("Main", CurrentScreen()) << "the title hands over at once";
    EXPECT_TRUE(Shown("Screens/Title"));
    EXPECT_TRUE(Shown("Screens/Main"));
    EXPECT_TRUE(Shown("Screens/MenuButtons/HelpButton"));
    EXPECT_FALSE(Shown("Screens/MenuButtons/BackgroundButton"));
    EXPECT_FALSE(Shown("Screens/MenuButtons/BackButton"));
    EXPECT_TRUE(Shown("Screens/MenuButtons/OptionButton"));

    Wait(0.6);
    EXPECT_TRUE(Shown("Screens/Title")) << "the title slide takes 0.7 s";
    EXPECT_LT(Screen("Title")->transform().anchoredPosition.x, -600);
    // This brings the total to 0.75 s, just past the 0.7 s slide, so the title is hidden now and
    // was not at 0.6 s.
    Wait(0.15);
    EXPECT_FALSE(Shown("Screens/Title"));
    EXPECT_TRUE(Shown("Screens/Main"));
    EXPECT_FLOAT_EQ(0, Screen("Main")->transform().anchoredPosition.x);
    // The opening slide starts by itself and so must not play the button sound.
    EXPECT_EQ(0, Clicks());
}

TEST_F(MainMenuTest, HallAndFloorButtonsSlideForwardAndShowTheSharedButtonsThatBelong) {
    Settle();
    Tap("Screens/Main/NormalLogicHallButton");
    EXPECT_EQ("NormalLogicHall", CurrentScreen());
    EXPECT_EQ(1, Clicks());
    Settle();
    EXPECT_FALSE(Shown("Screens/Main"));
    EXPECT_TRUE(Shown("Screens/MenuButtons/BackButton"));
    EXPECT_FALSE(Shown("Screens/MenuButtons/HelpButton"));
    EXPECT_FALSE(Shown("Screens/MenuButtons/BackgroundButton"));

    // The button's number counts from 1 and picks the floor that is stored as the active one.
    // Opening a floor also records the stage screen as the one to return to later.
    Tap("Screens/NormalLogicHall/3HallButton");
    EXPECT_EQ("NormalStageSelect", CurrentScreen());
    EXPECT_EQ(&Mgr().thirdFloorStageInfo, Mgr().ActiveFloorStageInfo());
    EXPECT_EQ("NormalStageSelect", MainController::ENTER_SCREEN_NAME);
    EXPECT_TRUE(Shown("Screens/MenuButtons/BackgroundButton"));
    EXPECT_EQ(2, Clicks());

    Settle();
    Tap("Screens/MenuButtons/BackgroundButton");
    EXPECT_TRUE(Shown("Popups/BackgroundSelect"));
}

TEST_F(MainMenuTest, HallButtonsClearTheTutorialFlag) {
    Settle();
    for (const char* hall : {"NormalLogicHallButton", "MasterPieceHallButton"}) {
        SCOPED_TRACE(hall);
        // Set again for each hall, because the tap in the previous pass has already cleared it.
        Mgr().playHowTo = true;
        Tap(std::string("Screens/Main/") + hall);
        EXPECT_FALSE(Mgr().playHowTo);
        Settle();
        // The other hall's button is on the lobby, so the test has to go back there first.
        Back();
        Settle();
        EXPECT_EQ("Main", CurrentScreen());
    }
}

TEST_F(MainMenuTest, BackGoesOneLevelUpFromEveryScreen) {
    const struct {
        std::vector<std::string> path;  // taps from the lobby
        std::string screen;             // where they lead
        std::string back;               // where back leads
    } cases[] = {
        {{"Screens/Main/NormalLogicHallButton"}, "NormalLogicHall", "Main"},
        {{"Screens/Main/MasterPieceHallButton"}, "MasterpieceLogicHall", "Main"},
        {{"Screens/Main/NormalLogicHallButton", "Screens/NormalLogicHall/2HallButon"},
         "NormalStageSelect",
         "NormalLogicHall"},
        {{"Screens/Main/MasterPieceHallButton", "Screens/MasterpieceLogicHall/Big1HallButton"},
         "BigStageSelect",
         "MasterpieceLogicHall"},
    };
    for (const auto& c : cases) {
        // The key and the button must behave alike, so each path is walked twice, each time from a
        // new run.
        for (bool key : {true, false}) {
            SCOPED_TRACE(c.screen + (key ? ", back key" : ", back button"));
            Restart();
            Settle();
            for (const std::string& tap : c.path) {
                Tap(tap);
                Settle();
            }
            ASSERT_EQ(c.screen, CurrentScreen());
            // Taken before going back, since the remembered screen has to stay the same
            // afterwards. The click count is taken here too, as paths differ in length and only
            // the one extra click matters.
            const std::string enterScreen = MainController::ENTER_SCREEN_NAME;
            const int clicks = Clicks();
            if (key)
                Back();
            else
                Tap("Screens/MenuButtons/BackButton");
            EXPECT_EQ(c.back, CurrentScreen());
            Settle();
            EXPECT_FALSE(Shown("Screens/" + c.screen));
            EXPECT_TRUE(Shown("Screens/" + c.back));
            EXPECT_EQ(clicks + 1, Clicks());
            EXPECT_EQ(enterScreen, MainController::ENTER_SCREEN_NAME)
                << "going back forgets nothing";
        }
    }
}

TEST_F(MainMenuTest, BackOnTheLobbyAsksToLeaveAndTheBackKeyThenOnlyClosesThePopup) {
    Settle();
    Back();
    EXPECT_TRUE(Shown("Popups/Exit"));
    EXPECT_EQ(1, Clicks());
    // With the popup open, the key belongs to the popup alone. If the lobby heard the same press,
    // it would open the popup again.
    Back();
    EXPECT_FALSE(Shown("Popups/Exit"));
    EXPECT_EQ("Main", CurrentScreen());
    // Two more frames give a late reaction from the lobby time to show itself.
    Frames(2);
    EXPECT_FALSE(Shown("Popups/Exit")) << "the lobby's receiver did not hear the key";

    Back();
    Tap("Popups/Exit/Panel/CloseButton");
    EXPECT_FALSE(Shown("Popups/Exit"));
    // Closing with the button must leave the lobby able to ask again, which this third opening
    // relies on.
    Back();
    Tap("Popups/Exit/Panel/ExitButton");
    EXPECT_TRUE(host->engine().QuitRequested());
}

TEST_F(MainMenuTest, TheBackKeyDuringTheFirstSlideOpensTheExitPopup) {
    // At 0.2 s of 0.7 s the title is still sliding. The assertion below confirms this, since
    // otherwise the test would only repeat the case of a settled lobby.
    Wait(0.2);
    ASSERT_TRUE(Shown("Screens/Title"));
    Back();
    EXPECT_TRUE(Shown("Popups/Exit"));
    EXPECT_EQ(1, Clicks());
}

TEST_F(MainMenuTest, TheBackKeyDuringASlideForwardIsDroppedButPlaysTheSound) {
    Settle();
    Tap("Screens/Main/NormalLogicHallButton");
    Back();
    // One click comes from the tap and one from the key, although the key does not change the
    // screen.
    EXPECT_EQ(2, Clicks());
    // After the slide has run out, the hall is still the current screen, so the key press was not
    // kept for later either.
    Settle();
    EXPECT_EQ("NormalLogicHall", CurrentScreen());
    EXPECT_FALSE(Shown("Screens/Main"));
}

TEST_F(MainMenuTest, TheMenuReopensTheFloorLastOpenedAfterAPuzzle) {
    Settle();
    Tap("Screens/Main/NormalLogicHallButton");
    Settle();
    Tap("Screens/NormalLogicHall/3HallButton");
    Settle();
    host->engine().LoadScene(SceneNames::PLAY);
    Frames();
    host->engine().LoadScene(SceneNames::MAIN);
    // The menu is built anew by the load, so it can reopen the floor only from state held outside
    // the scene.
    Frames(2);
    EXPECT_EQ("NormalStageSelect", CurrentScreen());
    EXPECT_TRUE(Shown("Screens/NormalStageSelect"));
    EXPECT_FALSE(Shown("Screens/Title")) << "no title and no slide";
    EXPECT_FLOAT_EQ(0, Screen("NormalStageSelect")->transform().anchoredPosition.x);
    EXPECT_EQ(&Mgr().thirdFloorStageInfo, Mgr().ActiveFloorStageInfo());
    // The fixture's floor sizes count from 0, so entry 2 is the third floor. Its first stage
    // button should show only if that floor has stages.
    EXPECT_EQ(FLOOR_SIZES[2] > 0,
              Shown("Screens/NormalStageSelect/Pages/Content/Page0/StageButton0"));
    EXPECT_TRUE(Shown("Screens/MenuButtons/BackgroundButton"));
    EXPECT_FALSE(Shown("Screens/MenuButtons/HelpButton"));
}

TEST_F(MainMenuTest, TheHelpButtonPlaysTheTutorialAndTheMenuThenOpensOnTheLobby) {
    Settle();
    Tap("Screens/Main/NormalLogicHallButton");
    Settle();
    // Opening a floor makes the menu remember the stage screen, and going back does not undo that.
    // Without this visit, the lobby would be the natural screen after the tutorial and the test
    // would prove little.
    Tap("Screens/NormalLogicHall/1HallButton");
    Settle();
    Back();
    Settle();
    Back();
    Settle();
    // Set beforehand so that the help button has to clear it; otherwise the check below would pass
    // without any work.
    Mgr().playBigMap = true;
    Tap("Screens/MenuButtons/HelpButton");
    EXPECT_EQ(SceneNames::PLAY, SceneName());
    EXPECT_TRUE(Mgr().playHowTo);
    EXPECT_FALSE(Mgr().playBigMap);
    ASSERT_NE(nullptr, Mgr().ActiveStageInfo());
    EXPECT_EQ("howTo", Mgr().ActiveStageInfo()->key);
    EXPECT_EQ("5_howTo", Mgr().ActiveStageInfo()->uniqueKey);
    EXPECT_EQ(5, Mgr().ActiveStageInfo()->width);
    EXPECT_EQ(5, Mgr().ActiveStageInfo()->height);

    host->engine().LoadScene(SceneNames::MAIN);
    Frames(2);
    EXPECT_EQ("Main", CurrentScreen());
    EXPECT_FALSE(Shown("Screens/Title"));
    EXPECT_TRUE(Mgr().playHowTo) << "until a hall button is pressed";
}

TEST_F(MainMenuTest, ANewRunStartsWithTheTitleAgain) {
    Settle();
    Tap("Screens/Main/NormalLogicHallButton");
    Settle();
    Tap("Screens/NormalLogicHall/4HallButton");
    // The floor opened above is remembered only within a run, so the restart must go back to the
    // title and not to the stage screen.
    Restart();
    EXPECT_TRUE(Shown("Screens/Title"));
    EXPECT_EQ("Main", CurrentScreen());
}

TEST_F(MainMenuTest, TheOptionAndLookAllButtonsOpenTheirPopups) {
    Settle();
    Tap("Screens/MenuButtons/OptionButton");
    EXPECT_TRUE(Shown("Popups/Option"));
    EXPECT_EQ(1, Clicks());
    // The popup is closed before the test goes on to tap the lobby beneath it.
    Back();
    EXPECT_FALSE(Shown("Popups/Option"));

    Tap("Screens/Main/MasterPieceHallButton");
    Settle();
    Tap("Screens/MasterpieceLogicHall/LookAllButton");
    EXPECT_TRUE(Shown("Popups/LookAll"));
}

TEST_F(MainMenuTest, EveryMasterpieceFloorButtonOpensItsFloor) {
    Settle();
    Tap("Screens/Main/MasterPieceHallButton");
    Settle();
    auto& floors = Mgr().bigNonogramController->bigStageFloors;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Buttons count from 1 and floors from 0, so i = 0 taps "Big1HallButton" and expects the
        // address of floors[0].
        Tap("Screens/MasterpieceLogicHall/Big" + std::to_string(i + 1) + "HallButton");
        EXPECT_EQ("BigStageSelect", CurrentScreen());
        EXPECT_EQ(&floors[i], Mgr().ActiveBigStageFloor());
        EXPECT_EQ("BigStageSelect", MainController::ENTER_SCREEN_NAME);
        Settle();
        // Returns to the hall, where the next floor's button is.
        Back();
        Settle();
    }
}

}  // namespace

}  // namespace Quillfen::Palomir::menu_test
