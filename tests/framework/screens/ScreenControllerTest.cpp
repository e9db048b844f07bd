/*
 * Checks the screen controller: registering screens, entering, changing and exiting them by id,
 * telling listeners, and destroying screens that are unregistered. Screens and the listener write
 * to one shared journal, so its order shows which step ran first and with which arguments. A test
 * builds its screens, passes them to MakeController and often clears the journal before the step
 * it cares about. The last test leaves the controller out and looks at how a screen accepts or
 * refuses a state machine.
 */
#include "framework/screens/ScreenController.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace {

using Quillfen::ScreenController;
using Quillfen::GameScreens::GameScreen;
using testing_support::Journal;
using testing_support::RecordingScreen;

class ScreenControllerTest : public testing_support::ScreenFixture {
protected:
    // The screens go in through the component's constructor arguments, so they are registered by
    // the time AddComponent returns. The listener journals "Told" and the id, which marks when
    // listeners hear of an entry.
    ScreenController* MakeController(std::vector<GameScreen*> screens) {
        engine::GameObject* object = engine::GameObject::Create("ScreenController");
        auto* made = object->AddComponent<ScreenController>(std::move(screens));
        made->screenEnterAction.Add(
            [this](const std::string& id) { journal.push_back("Told " + id); });
        return made;
    }
};

TEST_F(ScreenControllerTest, RegistrationHidesEveryScreenAndStacksTheFirstInFront) {
    // The button is made before the screens and still ends at index 3, because registration puts
    // each screen in turn at index 0.
    engine::GameObject* button = engine::GameObject::Create("SharedButton", canvas);
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    RecordingScreen* c = MakeScreen("C");
    ScreenController* controller = MakeController({a, b, c});

    // Drawing follows the children's order, so C lies at the back and the button above all.
    EXPECT_EQ(0, c->gameObject()->GetSiblingIndex());
    EXPECT_EQ(1, b->gameObject()->GetSiblingIndex());
    EXPECT_EQ(2, a->gameObject()->GetSiblingIndex());
    EXPECT_EQ(3, button->GetSiblingIndex());
    for (RecordingScreen* screen : {a, b, c}) {
        SCOPED_TRACE(screen->id);
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_EQ(&controller->StateMachine(), screen->stateMachine);
    }
    EXPECT_EQ(nullptr, controller->GetCurrentScreen());
    EXPECT_TRUE(journal.empty()) << "registering enters nothing";
}

TEST_F(ScreenControllerTest, AControllerConfiguredOnAnInactiveObjectRegistersWhenActivated) {
    RecordingScreen* a = MakeScreen("A");
    engine::GameObject* object = engine::GameObject::Create("ScreenController");
    // The object is made inactive before the component is added, which leaves time to fill in the
    // list. Until activation no id is known, so Enter throws.
    object->SetActive(false);
    auto* controller = object->AddComponent<ScreenController>();
    controller->screens = {a};
    EXPECT_THROW(controller->Enter("A"), std::out_of_range);

    object->SetActive(true);
    controller->Enter("A");
    EXPECT_EQ(a, controller->GetCurrentScreen());
}

TEST_F(ScreenControllerTest, EnterShowsTheScreenThenTellsTheListenersInOrder) {
    RecordingScreen* a = MakeScreen("A");
    ScreenController* controller = MakeController({a});
    controller->screenEnterAction.Add(
        [this](const std::string& id) { journal.push_back("Second " + id); });

    // The screen's own entry comes first with its arguments, then the listeners in the order they
    // were added.
    controller->Enter("A", {7});
    EXPECT_EQ((Journal{"Enter A (7)", "Told A", "Second A"}), journal);
    EXPECT_TRUE(a->gameObject()->activeSelf());

    journal.clear();
    controller->Enter("A", {8});
    EXPECT_TRUE(journal.empty()) << "an active screen is left alone and nobody is told";
}

TEST_F(ScreenControllerTest, ChangeStateExitsTheCurrentScreenWithNoArgumentsThenEntersTheNext) {
    RecordingScreen* play = MakeScreen("Play");
    RecordingScreen* complete = MakeScreen("Complete");
    ScreenController* controller = MakeController({play, complete});
    controller->Enter("Play", {1});
    journal.clear();

    // The arguments belong to the screen being entered. The one being left gets none, hence "Exit
    // Play ()".
    controller->ChangeState("Complete", {std::string("stage")});

    EXPECT_EQ((Journal{"Exit Play ()", "Enter Complete (stage)", "Told Complete"}), journal);
    EXPECT_FALSE(play->gameObject()->activeSelf());
    EXPECT_TRUE(complete->gameObject()->activeSelf());
    EXPECT_EQ(complete, controller->GetCurrentScreen());
}

TEST_F(ScreenControllerTest, TheCurrentScreenIsTheActiveOneEnteredLast) {
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    ScreenController* controller = MakeController({a, b});

    controller->CurrentStateExit({1});
    EXPECT_TRUE(journal.empty()) << "no screen is active";

    controller->Enter("A");
    // Enter does not exit the screen that is already active, so A and B are both active now and B,
    // entered later, is current.
    controller->Enter("B");
    EXPECT_EQ(b, controller->GetCurrentScreen());
    // Exiting A, which is not the current screen, leaves B current. With A gone as well, exiting B
    // later leaves no current screen.
    controller->Exit("A");
    EXPECT_EQ(b, controller->GetCurrentScreen());
    journal.clear();

    // Unlike ChangeState, this hands its arguments to the screen that is being exited.
    controller->CurrentStateExit({2});
    EXPECT_EQ((Journal{"Exit B (2)"}), journal);
    EXPECT_EQ(nullptr, controller->GetCurrentScreen());
}

TEST_F(ScreenControllerTest, AnUnregisteredIdIsAnError) {
    ScreenController* controller = MakeController({MakeScreen("A")});
    // Each call is wrapped in a function so that one loop can check that all three throw for an
    // unknown id.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Enter", [&] { controller->Enter("Nowhere"); }},
        {"Exit", [&] { controller->Exit("Nowhere"); }},
        {"ChangeState", [&] { controller->ChangeState("Nowhere"); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), std::out_of_range);
    }
}

TEST_F(ScreenControllerTest, UnregisteringDestroysTheScreenAtTheEndOfTheFrame) {
    RecordingScreen* a = MakeScreen("A");
    ScreenController* controller = MakeController({a});
    // The weak handle turns false once the screen is destroyed, so the test can watch for that
    // without touching a dead pointer.
    const engine::Weak<RecordingScreen> handle(a);

    // The id is forgotten at once, but the object lives until the frame ends.
    controller->UnRegisterState(*a);
    EXPECT_THROW(controller->Enter("A"), std::out_of_range);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
}

// The screen's object is gone after the frame; the machine must not keep it as current, or the
// next change would exit a freed screen.
TEST_F(ScreenControllerTest, UnregisteringTheCurrentScreenExitsItAndTheNextChangeWorks) {
    RecordingScreen* a = MakeScreen("A");
    RecordingScreen* b = MakeScreen("B");
    ScreenController* controller = MakeController({a, b});
    controller->Enter("A", {1});
    journal.clear();

    controller->UnRegisterState(*a);
    EXPECT_EQ((Journal{"Exit A ()"}), journal);
    EXPECT_EQ(nullptr, controller->GetCurrentScreen());
    Frames(1);

    // The journal is not cleared after the unregistering, so the single "Exit A ()" below shows
    // that A is not exited a second time.
    controller->ChangeState("B", {2});
    EXPECT_EQ((Journal{"Exit A ()", "Enter B (2)", "Told B"}), journal);
    EXPECT_EQ(b, controller->GetCurrentScreen());
}

TEST(GameScreen, KeepsOnlyAScreenMachineAndAnswersToItsId) {
    // A state machine of another kind, which shares just the base interface with the one a screen
    // expects.
    struct OtherMachine : Quillfen::StateMachine::IStateMachineBase {};
    engine::Engine engine;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<GameScreen>();
    EXPECT_EQ("None", screen->Name()) << "a screen without an id of its own";

    Quillfen::StateMachine::MultiStateMachine<GameScreen> machine;
    screen->Init(machine);
    EXPECT_EQ(&machine, screen->stateMachine);
    OtherMachine other;
    // A machine of the wrong kind also clears the pointer kept from the earlier Init, rather than
    // leaving the old machine in place.
    screen->Init(other);
    EXPECT_EQ(nullptr, screen->stateMachine);
}

}  // namespace
