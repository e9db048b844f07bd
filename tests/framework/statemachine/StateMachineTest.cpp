/*
 * Checks a machine that holds at most one current state by comparing the exact journal of state
 * calls and events after scripted calls. The table covers entering, exiting, changing and
 * unregistering; the later tests cover failures, registration and a handler that calls back into
 * the machine. Both the order of entries and the cur= value noted inside Enter and Exit matter,
 * since they fix when the machine updates its current state.
 */
#include "framework/statemachine/StateMachine.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/statemachine/StateBench.h"

namespace {

using namespace testing_support;
using Op = Step::Op;

// StateMachine is abstract; the game derives its own machines the same way.
class SingleMachine : public StateMachine<RecordingState> {};

using Bench = StateBench<SingleMachine>;

// Needs the unnamed namespace: the multi machine's tests define a different struct of this name,
// and the two would clash if linked into one binary.
struct ScriptCase {
    const char* description;
    std::vector<Step> setup;
    std::vector<Step> steps;
    Journal expected;
    // "-" stands for no current state, as NameOf returns for a null pointer.
    const char* current;
};

TEST(StateMachine, FollowsTheStepOrderOfEveryOperation) {
    // The current state stays set during its Exit, is cleared before the next Enter, and is
    // replaced only after that Enter has run. Changing from A to B with "x" and 2 therefore gives
    // "Exit A () cur=A" and then "Enter B (x, 2) cur=-"; the arguments go to Enter alone.
    const std::vector<ScriptCase> cases = {
        {"enter with nothing current",
         {},
         {{Op::Enter, "A", {1}}},
         {"Enter A (1) cur=-", "Entered A"},
         "A"},
        {"enter of the current state does nothing",
         {{Op::Enter, "A"}},
         {{Op::Enter, "A", {2}}},
         {},
         "A"},
        // Enter alone never exits: switching is what ChangeState is for.
        {"enter of another state replaces the current one without exiting it",
         {{Op::Enter, "A"}},
         {{Op::Enter, "B"}},
         {"Enter B () cur=A", "Entered B"},
         "B"},
        {"exit of the current state",
         {{Op::Enter, "A"}},
         {{Op::Exit, "A", {true}}},
         {"Exit A (true) cur=A", "Exited A"},
         "-"},
        {"exit of a state that is not current does nothing",
         {{Op::Enter, "A"}},
         {{Op::Exit, "B", {false}}},
         {},
         "A"},
        {"exit with nothing current does nothing", {}, {{Op::Exit, "A"}}, {}, "-"},
        {"change with nothing current enters only",
         {},
         {{Op::ChangeState, "A", {1}}},
         {"Enter A (1) cur=-", "Entered A", "Changed - -> A"},
         "A"},
        {"change exits with no arguments and enters with the caller's",
         {{Op::Enter, "A", {9}}},
         {{Op::ChangeState, "B", {std::string("x"), 2}}},
         {"Exit A () cur=A", "Exited A", "Enter B (x, 2) cur=-", "Entered B", "Changed A -> B"},
         "B"},
        {"change to the current state exits and enters it again",
         {{Op::Enter, "A", {1}}},
         {{Op::ChangeState, "A", {3}}},
         {"Exit A () cur=A", "Exited A", "Enter A (3) cur=-", "Entered A", "Changed A -> A"},
         "A"},
        {"unregistering the current state exits it first and leaves no current state",
         {{Op::Enter, "A", {1}}},
         {{Op::UnRegister, "A"}},
         {"Exit A () cur=A", "Exited A", "UnRegisted A"},
         "-"},
        {"unregistering a state that is not current only unregisters it",
         {{Op::Enter, "A"}},
         {{Op::UnRegister, "B"}},
         {"UnRegisted B"},
         "A"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.description);
        Bench bench;
        bench.Run(c.setup);
        bench.journal.clear();
        bench.Run(c.steps);
        EXPECT_EQ(bench.journal, c.expected);
        EXPECT_EQ(RecordingState::NameOf(bench.machine.CurrentState()), c.current);
    }
}

TEST(StateMachine, UnknownNameFailsBeforeTouchingAnyState) {
    const std::vector<std::pair<const char*, Step>> calls = {
        {"Enter", {Op::Enter, "Z"}},
        {"Exit", {Op::Exit, "Z"}},
        {"ChangeState", {Op::ChangeState, "Z"}}};
    for (const auto& [description, call] : calls) {
        SCOPED_TRACE(description);
        Bench bench;
        // A try block in place of EXPECT_THROW, so the message can be examined as well as the
        // type.
        try {
            bench.Run({call});
            ADD_FAILURE() << "no error for an unregistered name";
        } catch (const std::out_of_range& e) {
            // The quotes are part of the search, so a stray Z elsewhere in the message does not
            // satisfy it.
            EXPECT_NE(std::string(e.what()).find("\"Z\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(bench.journal, Journal{});
        EXPECT_EQ(bench.machine.CurrentState(), nullptr);
    }
}

// The old state is exited before the new name is looked up, and the throw does not bring it back,
// so nothing is current afterwards and no Changed entry follows.
TEST(StateMachine, ChangeToUnknownNameLeavesThePreviousStateExited) {
    Bench bench;
    bench.Run({{Op::Enter, "A"}});
    bench.journal.clear();

    EXPECT_THROW(bench.Run({{Op::ChangeState, "Z", {1}}}), std::out_of_range);

    EXPECT_EQ(bench.journal, (Journal{"Exit A () cur=A", "Exited A"}));
    EXPECT_EQ(bench.machine.CurrentState(), nullptr);
}

TEST(StateMachine, RegisterInitialisesWithTheMachineThenFilesAndAnnounces) {
    // Set up by hand because StateBench clears its journal after registering, which would discard
    // the entries checked here.
    Journal journal;
    RecordingState a("A", journal);
    SingleMachine machine;
    RecordEvents(machine, journal);
    // Looks the name up from inside the event, which works only if the machine files the state
    // before announcing it.
    machine.OnStateRegisted.Add([&](auto&, const StateEventArgs<RecordingState>& e) {
        EXPECT_EQ(machine.GetStateInRegisteredStates("A"), e.state);
    });

    machine.RegisterState(a);

    EXPECT_EQ(journal, (Journal{"Init A", "Registed A"}));
    EXPECT_EQ(a.machine, &machine);
    EXPECT_EQ(machine.GetStateInRegisteredStates("A"), &a);
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST(StateMachine, DuplicateNameFailsAfterInitAndKeepsTheFirstState) {
    Bench bench;
    RecordingState second("A", bench.journal);

    try {
        bench.machine.RegisterState(second);
        ADD_FAILURE() << "no error for a duplicate name";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"A\""), std::string::npos) << e.what();
    }

    // Init has already run on the refused state, so it keeps a machine pointer although that
    // machine did not file it.
    EXPECT_EQ(bench.journal, Journal{"Init A"});
    EXPECT_EQ(bench.machine.GetStateInRegisteredStates("A"), &bench.a);
}

TEST(StateMachine, UnregisterOfAnUnknownStateStillAnnouncesIt) {
    Bench bench;
    // Passed to the machine directly, because StateBench::State maps any name other than A and B
    // to c, so a script cannot describe a stranger.
    RecordingState stranger("Z", bench.journal);

    bench.machine.UnRegisterState(stranger);

    EXPECT_EQ(bench.journal, Journal{"UnRegisted Z"});
}

TEST(StateMachine, UnregisterRemovesOnlyThatState) {
    Bench bench;
    RecordingState rejected("A", bench.journal);
    EXPECT_THROW(bench.machine.RegisterState(rejected), std::invalid_argument);
    bench.journal.clear();

    // Tidying up a refused duplicate must not take the registered state of that name with it.
    bench.machine.UnRegisterState(rejected);

    EXPECT_EQ(bench.journal, Journal{"UnRegisted A"});
    // Both objects are named A, so comparing addresses shows which of them is still registered.
    EXPECT_EQ(bench.machine.GetStateInRegisteredStates("A"), &bench.a);
}

TEST(StateMachine, AfterUnregisteringTheCurrentStateTheMachineMovesOn) {
    Bench bench;
    bench.Run({{Op::Enter, "A"}, {Op::UnRegister, "A"}});
    bench.journal.clear();

    EXPECT_THROW(bench.machine.GetStateInRegisteredStates("A"), std::out_of_range);
    // Nothing is current after the unregistering, so this change has no state to exit and reports
    // "-" as the previous one.
    bench.Run({{Op::ChangeState, "B", {1}}});
    EXPECT_EQ(bench.journal, (Journal{"Enter B (1) cur=-", "Entered B", "Changed - -> B"}));
    EXPECT_EQ(bench.machine.CurrentState(), &bench.b);
}

TEST(StateMachine, AStateThatUnregistersItselfWhileExitingIsExitedOnce) {
    Bench bench;
    bench.Run({{Op::Enter, "A"}});
    // Handlers run in the order they were added, so the bench's recorder writes "Exited A" before
    // this one calls back into the machine. By then A no longer counts as current and the nested
    // call skips Exit; a second Exit would raise Exited again and recurse.
    bench.machine.OnStateExited.Add([&](auto&, const StateEventArgs<RecordingState>& e) {
        bench.machine.UnRegisterState(*e.state);
    });
    bench.journal.clear();

    bench.machine.UnRegisterState(bench.a);

    // The first "UnRegisted A" comes from the nested call, the second from the outer call, which
    // still raises the event although A is already gone.
    EXPECT_EQ(bench.journal,
              (Journal{"Exit A () cur=A", "Exited A", "UnRegisted A", "UnRegisted A"}));
    EXPECT_THROW(bench.machine.GetStateInRegisteredStates("A"), std::out_of_range);
    EXPECT_EQ(bench.machine.CurrentState(), nullptr);
}

}  // namespace
