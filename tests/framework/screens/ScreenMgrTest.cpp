/*
 * Checks the singleton screen manager: it gathers its screens under a holder, switches between
 * them by id and destroys those that are unregistered. Each test fills in the manager's fields
 * after AddComponent and then calls Instance(), which has to come before any entry by id because
 * the screens are registered there. The screens' journal gives the order of entries and exits.
 */
#include "framework/screens/ScreenMgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace {

using Quillfen::GameScreens::ScreenMgr;
using testing_support::Journal;
using testing_support::RecordingScreen;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ScreenMgrTest : public testing_support::ScreenFixture {};

TEST_F(ScreenMgrTest, GathersItsScreensUnderTheHolderInReverseOrderKeepingTheirPlace) {
    engine::GameObject* holder = engine::GameObject::Create("Holder", canvas);
    holder->transform().SetStretch();
    engine::GameObject* bar = engine::GameObject::Create("Bar", holder);
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    a->transform().anchoredPosition = {10, 20};
    // Layout must be up to date before A's world position is noted, since the move to the holder
    // is checked against it.
    engine.ForceLayout();
    const engine::Vector3 placeOfA = a->transform().position();

    auto* mgr = engine::GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    mgr->screens = {a, b};
    mgr->screenHolder = holder;
    ASSERT_EQ(mgr, ScreenMgr::Instance());

    EXPECT_EQ(holder, a->gameObject()->parent());
    EXPECT_EQ(holder, b->gameObject()->parent());
    EXPECT_EQ(0, b->gameObject()->GetSiblingIndex());
    EXPECT_EQ(1, a->gameObject()->GetSiblingIndex());
    // Bar was the holder's first child. B and A were put in front of it in the list, which pushed
    // it from index 0 to 2.
    EXPECT_EQ(2, bar->GetSiblingIndex());
    EXPECT_EQ(placeOfA, a->transform().position());
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(&mgr->StateMachine(), a->stateMachine);
}

TEST_F(ScreenMgrTest, SwitchesScreensByIdLikeTheSceneController) {
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    auto* mgr = engine::GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    mgr->screens = {a, b};
    ScreenMgr::Instance();
    EXPECT_EQ(mgr->gameObject(), a->gameObject()->parent()) << "no holder: the manager holds them";

    mgr->Enter("A", {1});
    mgr->ChangeState("B", {2});
    mgr->CurrentStateExit({3});
    // B has already been exited with 3, so no screen is current and this call leaves no journal
    // entry.
    mgr->CurrentStateExit({4});
    EXPECT_EQ((Journal{"Enter A (1)", "Exit A ()", "Enter B (2)", "Exit B (3)"}), journal);
    EXPECT_EQ(nullptr, mgr->GetCurrentScreen());
    EXPECT_THROW(mgr->Enter("C"), std::out_of_range);

    const engine::Weak<RecordingScreen> handle(b);
    mgr->UnRegisterState(*b);
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(mgr->Enter("B"), std::out_of_range);
}

TEST_F(ScreenMgrTest, UnregisteringTheCurrentScreenExitsItAndTheNextChangeWorks) {
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    auto* mgr = engine::GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    mgr->screens = {a, b};
    ScreenMgr::Instance();
    mgr->Enter("A");

    mgr->UnRegisterState(*a);
    // The frame destroys A before the change, so ChangeState must work without it; the journal
    // holds one exit of A.
    Frames(1);
    mgr->ChangeState("B", {2});

    EXPECT_EQ((Journal{"Enter A ()", "Exit A ()", "Enter B (2)"}), journal);
    EXPECT_EQ(b, mgr->GetCurrentScreen());
}

}  // namespace
