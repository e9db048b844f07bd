/*
 * Drives the two list popups of the masterpiece selection through the headless host and checks
 * what their entries show and do. The first group opens the list of one floor from the selection
 * screen, so the popup and the page controller work on the same floor and a chosen entry moves the
 * pages. The second group hands the hall list its masterpieces directly as state arguments and
 * never enters the screen. Both read the popups' own fields after letting time pass, because lists
 * and presses take effect over frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "game/selection/BigMapSelectButton.h"
#include "game/selection/BigStagePageController.h"
#include "tests/game/selection/BigSelectionFixture.h"

namespace Quillfen::Palomir::big_selection_test {
namespace {

class BigMapSelectPopupTest : public BigSelectionFixture {
protected:
    engine::GameObject* Entry(const std::vector<engine::Weak<engine::GameObject>>& list, int i) {
        // The lists hold weak handles, so the object is resolved at each call. A bad index throws
        // from at() and fails the test.
        return list.at(i).Get();
    }
};

TEST_F(BigMapSelectPopupTest, ListsTheFloorMarksThePageShownAndJumpsToTheOneChosen) {
    EnterFloor(1);
    Tap("BigStageSelect/MapsButton");
    // The list grows in before its entries can be pressed.
    host->Wait(1);
    ASSERT_TRUE(mapSelect->IsShowing());
    EXPECT_EQ(Clicks(), 1);
    ASSERT_EQ(mapSelect->listOfButton.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* entry = Entry(mapSelect->listOfButton, i)->GetComponent<BigMapSelectButton>();
        // Compares addresses, not contents: the entry must point at the catalogue's own element,
        // and an equal copy would fail here.
        EXPECT_EQ(entry->bigStageInfo, &Floor(1).bigStageInfos[i]);
        EXPECT_EQ(entry->gameObject()->transform().parent(),
                  &mapSelect->scrollRectContent->transform());
    }
    // The mark is moved by reparenting, so its parent tells which entry is marked. A fresh floor
    // opens on page 0, hence entry 0.
    EXPECT_EQ(mapSelect->currentMark->parent(), Entry(mapSelect->listOfButton, 0));

    // Opening the list has already made a sound, so the presses below are measured against this
    // count.
    const int clicksBefore = Clicks();
    Tap(Entry(mapSelect->listOfButton, 4));
    Frames();
    EXPECT_FALSE(mapSelect->IsShowing());
    BigStagePageController& controller = *screen->bigStagePageController;
    EXPECT_EQ(controller.currentPage, 4);
    // A jump, not a glide: the page is in place at once.
    EXPECT_FALSE(controller.pageScroller->IsSnapping());
    EXPECT_TRUE(controller.pageFillIconController->imageSwaps[4]->IsActive());
    EXPECT_FALSE(controller.pageFillIconController->imageSwaps[0]->IsActive());
    // The entry and the page controller each play the button sound, as both handlers do.
    EXPECT_EQ(Clicks(), clicksBefore + 2);

    // Opened again, the list reuses its entries and marks the new page.
    Tap("BigStageSelect/MapsButton");
    // The list grows in before its entries can be pressed.
    host->Wait(1);
    EXPECT_EQ(mapSelect->currentMark->parent(), Entry(mapSelect->listOfButton, 4));
}

TEST_F(BigMapSelectPopupTest, TheBackButtonClosesWithoutMoving) {
    EnterFloor(1);
    Tap("BigStageSelect/MapsButton");
    // The list grows in before its entries can be pressed.
    host->Wait(1);
    Tap("BigMapSelect/Panel/BackButton");
    Frames();
    EXPECT_FALSE(mapSelect->IsShowing());
    EXPECT_EQ(screen->bigStagePageController->currentPage, 0);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(BigMapSelectPopupTest, OpenedWithoutItsArgumentsTheListStaysEmpty) {
    // The popup gets one argument of the wrong type. It still has to open, with no entries and a
    // log line, instead of failing on the bad cast.
    popups->Enter(BigMapSelectPopup::POPUP_ID, {std::string("not a controller")});
    Frames();
    EXPECT_TRUE(mapSelect->IsShowing());
    EXPECT_TRUE(mapSelect->listOfButton.empty());
    EXPECT_TRUE(log.Contains("BigMapSelect opened without"));
}

class LookAllPopupTest : public BigSelectionFixture {
protected:
    // Every masterpiece of the hall, as the lobby opens the list.
    StateMachine::StateArgs Hall() {
        // The arguments are pointers into the manager's floors, so both loops bind by reference;
        // pointers to loop copies would dangle. The order is that of the catalogue: garden 0,
        // ladybug 1, m0 to m4 at 2 to 6, quad 7. The empty fourth floor adds nothing.
        StateMachine::StateArgs args;
        for (BigStageFloor& floor : Mgr().bigNonogramController->bigStageFloors) {
            for (Nonogram::BigStageInfo& info : floor.bigStageInfos)
                args.emplace_back(&info);
        }
        return args;
    }
};

TEST_F(LookAllPopupTest, LocksEveryUnfinishedMasterpieceAndItsEntriesDoNothing) {
    // m1 and m3 have a single tile each, so one completed key finishes the whole masterpiece.
    for (const char* key : {"5_m1_0_0", "5_m3_0_0"})
        Mgr().SetCompleteStage(key);
    popups->Enter(LookAllPopup::POPUP_ID, Hall());
    Frames();
    ASSERT_TRUE(lookAll->listOfButton.has_value());
    ASSERT_EQ(lookAll->listOfButton->size(), 8u);
    // Follows the order of Hall(): m1 is entry 2 + 1 = 3 and m3 is entry 2 + 3 = 5, and these two
    // alone are unlocked.
    const bool locked[] = {true, true, true, false, true, false, true, true};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        auto* entry = lookAll->listOfButton->at(i).Get()->GetComponent<BigMapSelectButton>();
        EXPECT_EQ(entry->lockImage->activeSelf(), locked[i]);
        EXPECT_NE(entry->mapImage->sprite, nullptr);
    }

    // Entry 0 is garden, still locked. The press must neither close the list nor make a sound.
    Tap(lookAll->listOfButton->at(0).Get());
    Frames();
    EXPECT_TRUE(lookAll->IsShowing());
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(SceneName(), host->engine().ActiveScene().name);
}

TEST_F(LookAllPopupTest, TheListIsBuiltOnceAndShowsTheRecordOfItsFirstOpening) {
    popups->Enter(LookAllPopup::POPUP_ID, Hall());
    Frames();
    Tap("LookAll/Panel/BackButton");
    Frames();
    EXPECT_FALSE(lookAll->IsShowing());
    EXPECT_EQ(Clicks(), 1);

    // m0 is completed after the list was built. Its entry, number 2, keeps the lock on the second
    // opening, and the size stays 8 because no entries are added again.
    Mgr().SetCompleteStage("5_m0_0_0");
    popups->Enter(LookAllPopup::POPUP_ID, Hall());
    Frames();
    ASSERT_EQ(lookAll->listOfButton->size(), 8u);
    auto* m0 = lookAll->listOfButton->at(2).Get()->GetComponent<BigMapSelectButton>();
    EXPECT_TRUE(m0->lockImage->activeSelf());
}

}  // namespace
}  // namespace Quillfen::Palomir::big_selection_test
