/*
 * Checks the popup state machine: which popup is on top, and what the opener's callback receives
 * when a popup closes. Enter takes the popup's id and, as an optional first argument, the
 * callback. Closing, by Exit with arguments or by the popup's own Close, hides the popup and then
 * calls that callback with a string or with nothing. The fixture registers two popups that call
 * back and a plain one that does not; results are recorded as "who:result", so one list shows
 * order, receiver and value.
 */
#include "framework/popups/PopupStateMachine.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/Popup.h"
#include "framework/popups/ScaleTweenPopupAnimation.h"
#include "tests/framework/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Quillfen::Popups::CallbackPopup;
using Quillfen::Popups::Popup;
using Quillfen::Popups::PopupClosedDelegate;
using Quillfen::Popups::PopupStateMachine;
using Quillfen::StateMachine::StateArgs;
using Results = std::vector<std::string>;

class PopupStateMachineTest : public testing_support::PopupFixture {
protected:
    PopupStateMachineTest() {
        pause = MakePopup("Pause");
        fail = MakePopup("Fail");
        // A plain Popup accepts the same arguments but does not call back the delegate it is
        // given.
        exit = MakePopup<Popup>("Exit");
        popups = engine::GameObject::Create("Popups")->AddComponent<PopupStateMachine>(
            std::vector<Popup*>{pause, fail, exit});
    }

    // The id of the machine's current state, or "-" when no popup is open.
    std::string Top() const {
        Popup* top = popups->stateMachine.CurrentState();
        return top != nullptr ? top->popupID : "-";
    }

    CallbackPopup* pause = nullptr;
    CallbackPopup* fail = nullptr;
    Popup* exit = nullptr;
    PopupStateMachine* popups = nullptr;
};

TEST_F(PopupStateMachineTest, RegistrationLeavesEveryPopupAsTheSceneBuiltIt) {
    // Built by hand because MakePopup would hide the object. It is active, yet IsShowing is false:
    // showing means entered through the machine, not merely visible.
    engine::GameObject* object = engine::GameObject::Create("Shown", canvas);
    auto* shown = object->AddComponent<Popup>();
    shown->popupID = "Shown";
    auto* machine = engine::GameObject::Create("Other")->AddComponent<PopupStateMachine>(
        std::vector<Popup*>{shown});

    EXPECT_TRUE(object->activeSelf()) << "registration does not hide";
    EXPECT_FALSE(shown->IsShowing());
    EXPECT_EQ(&machine->stateMachine, shown->stateMachine);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_EQ(&popups->stateMachine, pause->stateMachine);
}

TEST_F(PopupStateMachineTest, ThePopupOpenedLastIsOnTopUntilItCloses) {
    popups->Enter("Pause");
    popups->Enter("Fail");
    EXPECT_EQ("Fail", Top());
    EXPECT_TRUE(pause->IsShowing());
    EXPECT_TRUE(fail->gameObject()->activeSelf());

    fail->Close();
    EXPECT_EQ("Pause", Top());
    EXPECT_FALSE(fail->IsShowing());
    EXPECT_FALSE(fail->gameObject()->activeSelf());

    popups->Enter("Fail");
    // Leaves a state that is not the top one, so the current state must not change.
    pause->Close();
    EXPECT_EQ("Fail", Top()) << "closing one below the top leaves the top";
    fail->Close();
    EXPECT_EQ("-", Top());
}

TEST_F(PopupStateMachineTest, TheResultCallbackReceivesTheClosingStringOrNothing) {
    struct Case {
        const char* description;
        StateArgs exitArgs;
        const char* expected;
    };
    // What counts is the type of the first exit argument: a std::string or a non-null C string is
    // passed on, while an int, a null pointer or an empty list becomes an empty optional, written
    // as "null".
    const std::vector<Case> cases = {
        {"a string", {std::string("list")}, "Pause:list"},
        {"a string literal", {"replay"}, "Pause:replay"},
        {"only the first argument counts",
         {std::string("reward"), std::string("skip")},
         "Pause:reward"},
        {"no arguments", {}, "Pause:null"},
        {"not a string", {42}, "Pause:null"},
        {"a null literal", {static_cast<const char*>(nullptr)}, "Pause:null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The cases share one list of results, so the previous entry has to go first.
        results.clear();
        popups->Enter("Pause", {Recorder("Pause")});
        popups->stateMachine.Exit("Pause", c.exitArgs);
        EXPECT_EQ((Results{c.expected}), results);
    }
}

TEST_F(PopupStateMachineTest, ClosingThroughCloseReportsNothing) {
    popups->Enter("Pause", {Recorder("Pause")});
    // The callback still runs; it gets an empty optional because Close carries no result.
    pause->Close();
    EXPECT_EQ((Results{"Pause:null"}), results);
}

TEST_F(PopupStateMachineTest, TheCallbackRunsOnceThePopupIsHidden) {
    std::vector<bool> seenShowing;
    const PopupClosedDelegate check = [&](const std::optional<std::string>&) {
        seenShowing.push_back(pause->IsShowing() || pause->gameObject()->activeSelf() ||
                              popups->stateMachine.ContainsStateInActiveStates("Pause"));
    };
    popups->Enter("Pause", {check});
    popups->stateMachine.Exit("Pause", {std::string("list")});
    // One entry means one call; false means that by then the popup was not showing, its object was
    // inactive and the machine had dropped the state.
    EXPECT_EQ((std::vector<bool>{false}), seenShowing);
}

TEST_F(PopupStateMachineTest, OpeningAgainWithoutACallbackForgetsTheLastOne) {
    popups->Enter("Pause", {Recorder("first")});
    pause->Close();
    popups->Enter("Pause");
    pause->Close();
    // A callable of another type than PopupClosedDelegate is not taken as the callback, nor does
    // it bring back the first recorder.
    popups->Enter("Pause", {std::function<void()>([] {})});
    pause->Close();
    EXPECT_EQ((Results{"first:null"}), results) << "nothing is called for the later closings";
}

TEST_F(PopupStateMachineTest, OpeningAnOpenPopupKeepsItsCallback) {
    popups->Enter("Pause", {Recorder("first")});
    // The popup is already open, so this call's recorder is dropped and the closing goes to
    // "first".
    popups->Enter("Pause", {Recorder("second")});
    pause->Close();
    EXPECT_EQ((Results{"first:null"}), results);
}

TEST_F(PopupStateMachineTest, PopupsOpenAtOnceEachReportToTheirOwnOpener) {
    popups->Enter("Pause", {Recorder("Pause")});
    popups->Enter("Fail", {Recorder("Fail")});
    popups->Enter("Exit", {Recorder("Exit")});

    // Not the reverse order of opening: a result must follow the popup's id, not its position in
    // the stack.
    popups->stateMachine.Exit("Pause", {std::string("list")});
    popups->stateMachine.Exit("Exit", {std::string("ignored")});
    popups->stateMachine.Exit("Fail", {std::string("reward")});

    EXPECT_EQ((Results{"Pause:list", "Fail:reward"}), results) << "a plain popup calls nobody back";
}

// The play flow opens the next popup from a result callback; it may be the same popup.
TEST_F(PopupStateMachineTest, ACallbackMayOpenThePopupAgainWithANewCallback) {
    const std::string label = "first, which reopens the popup:";
    const PopupClosedDelegate reopen = [this, label](const std::optional<std::string>& message) {
        // Replaces the popup's callback while this one is running. `label` lives in the running
        // delegate, so reading it below needs that delegate to outlive the replacement.
        popups->Enter("Pause", {Recorder("second")});
        // Still running, though the popup now holds the new callback.
        results.push_back(label + message.value_or("null"));
    };
    popups->Enter("Pause", {reopen});
    popups->stateMachine.Exit("Pause", {std::string("replay")});
    EXPECT_TRUE(pause->IsShowing());
    popups->stateMachine.Exit("Pause", {std::string("list")});
    EXPECT_EQ((Results{"first, which reopens the popup:replay", "second:list"}), results);
}

TEST_F(PopupStateMachineTest, AnUnregisteredIdIsAnError) {
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Enter", [&] { popups->Enter("Nowhere"); }},
        {"Exit", [&] { popups->stateMachine.Exit("Nowhere", {}); }},
        {"EnterWithAnimation",
         [&] {
             popups->EnterWithAnimation(
                 "Nowhere", std::make_shared<Quillfen::Popups::ScaleTweenPopupAnimation>());
         }},
        {"ExitWithAnimation", [&] { popups->ExitWithAnimation("Nowhere"); }},
    };
    // Entering and exiting, animated or not, throw for an unknown id, and the check after the loop
    // confirms that nothing was opened on the way.
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), std::out_of_range);
    }
    EXPECT_EQ("-", Top());
}

TEST_F(PopupStateMachineTest, CloseOfAnUnregisteredPopupOnlyWarns) {
    testing_support::LogCapture log;
    // Never given to a machine, so there is no state to leave: Close returns normally and logs a
    // message with the popup's name.
    auto* loose = MakePopup("Loose");
    loose->Close();
    EXPECT_TRUE(log.Contains("Loose"));
}

}  // namespace
