/*
 * Runs scripted calls against a MultiStateMachine and compares the exact journal of state calls
 * and machine events, along with the active states left behind. The bench registers A, B and C and
 * points the states and the event recorder at one journal, so the order between a state's own
 * calls and the events around them is checked too. The table covers registered names; the tests
 * after it cover queries, unregistered names, a change that fails halfway, and registration.
 */
#include "framework/statemachine/MultiStateMachine.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/statemachine/StateBench.h"

namespace {

using namespace testing_support;
using Op = Step::Op;

// Exposes the active list so the tests can check its order.
class MultiMachinePeer : public MultiStateMachine<RecordingState> {
public:
    // Names come out in activation order, oldest first, so the last one is the current state.
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const RecordingState* state : activeStates)
            names.push_back(state->Name());
        return names;
    }
};

using Bench = StateBench<MultiMachinePeer>;
using Names = std::vector<std::string>;

struct ScriptCase {
    const char* description;
    std::vector<Step> setup;
    // Text arguments are wrapped in std::string because Render matches exact types; a bare literal
    // would be held as a const char* and journalled as "?".
    std::vector<Step> steps;
    Journal expected;
    // Bottom to top; the back is also the expected current state, and an empty list means none.
    Names active;
};

TEST(MultiStateMachine, FollowsTheStepOrderOfEveryOperation) {
    // Each cur= value pins when the list changes. With A and B active, ChangeState to C with 5
    // takes B off before its Exit, hence cur=A, then appends C before its Enter, hence cur=C. The
    // 5 reaches only Enter; the Exit gets no arguments.
    const std::vector<ScriptCase> cases = {
        // Unlike the single machine, a state is already listed (and current) when its Enter runs.
        {"enter appends and the entered state is current during its Enter",
         {{Op::Enter, "A"}},
         {{Op::Enter, "B", {1}}},
         {"Enter B (1) cur=B", "Entered B"},
         {"A", "B"}},
        {"enter of an active state below the top does nothing",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::Enter, "A", {1}}},
         {},
         {"A", "B"}},
        {"exit of the top state; it is no longer listed during its Exit",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::Exit, "B", {std::string("list")}}},
         {"Exit B (list) cur=A", "Exited B"},
         {"A"}},
        {"exit from the middle keeps the order of the rest",
         {{Op::Enter, "A"}, {Op::Enter, "B"}, {Op::Enter, "C"}},
         {{Op::Exit, "B"}},
         {"Exit B () cur=C", "Exited B"},
         {"A", "C"}},
        {"exit of a state that is not active does nothing",
         {{Op::Enter, "A"}},
         {{Op::Exit, "B"}},
         {},
         {"A"}},
        {"change with nothing active enters only",
         {},
         {{Op::ChangeState, "A", {1}}},
         {"Enter A (1) cur=A", "Entered A", "Changed - -> A"},
         {"A"}},
        {"change replaces only the top state",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::ChangeState, "C", {5}}},
         {"Exit B () cur=A", "Exited B", "Enter C (5) cur=C", "Entered C", "Changed B -> C"},
         {"A", "C"}},
        {"change to a state active below the top exits the top and enters nothing",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::ChangeState, "A", {5}}},
         {"Exit B () cur=A", "Exited B", "Changed B -> A"},
         {"A"}},
        {"change to the only active state exits and enters it again",
         {{Op::Enter, "A"}},
         {{Op::ChangeState, "A", {2}}},
         {"Exit A () cur=-", "Exited A", "Enter A (2) cur=A", "Entered A", "Changed A -> A"},
         {"A"}},
        {"unregistering the top state exits it first",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::UnRegister, "B"}},
         {"Exit B () cur=A", "Exited B", "UnRegisted B"},
         {"A"}},
        {"unregistering a state below the top exits it where it stands",
         {{Op::Enter, "A"}, {Op::Enter, "B"}},
         {{Op::UnRegister, "A"}},
         {"Exit A () cur=B", "Exited A", "UnRegisted A"},
         {"B"}},
        {"unregistering a state that is not active only unregisters it",
         {{Op::Enter, "A"}},
         {{Op::UnRegister, "C"}},
         {"UnRegisted C"},
         {"A"}},
        {"after the top state is unregistered a change replaces the next one",
         {{Op::Enter, "A"}, {Op::Enter, "B"}, {Op::UnRegister, "B"}},
         {{Op::ChangeState, "C"}},
         {"Exit A () cur=-", "Exited A", "Enter C () cur=C", "Entered C", "Changed A -> C"},
         {"C"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.description);
        Bench bench;
        bench.Run(c.setup);
        // Drops what the setup wrote, so expected holds only the entries of the steps under test.
        bench.journal.clear();
        bench.Run(c.steps);
        EXPECT_EQ(bench.journal, c.expected);
        EXPECT_EQ(bench.machine.ActiveNames(), c.active);
        const char* top = c.active.empty() ? "-" : c.active.back().c_str();
        EXPECT_EQ(RecordingState::NameOf(bench.machine.CurrentState()), top);
    }
}

TEST(MultiStateMachine, ReportsWhichStatesAreActive) {
    Bench bench;
    bench.Run({{Op::Enter, "A"}, {Op::Enter, "B"}, {Op::Exit, "A"}});

    EXPECT_FALSE(bench.machine.ContainsStateInActiveStates("A"));
    EXPECT_TRUE(bench.machine.ContainsStateInActiveStates("B"));
    // C is registered but was never entered, which gives false; an unregistered name throws
    // instead.
    EXPECT_FALSE(bench.machine.ContainsStateInActiveStates("C"));
}

// Nothing is active here, so even ChangeState has no state to exit before the lookup throws.
TEST(MultiStateMachine, UnknownNameFailsBeforeTouchingAnyState) {
    const std::vector<std::pair<const char*, Step>> calls = {
        {"Enter", {Op::Enter, "Z"}},
        {"Exit", {Op::Exit, "Z"}},
        {"ChangeState", {Op::ChangeState, "Z"}}};
    for (const auto& [description, call] : calls) {
        SCOPED_TRACE(description);
        Bench bench;
        EXPECT_THROW(bench.Run({call}), std::out_of_range);
        EXPECT_EQ(bench.journal, Journal{});
        EXPECT_EQ(bench.machine.ActiveNames(), Names{});
    }
    Bench bench;
    EXPECT_THROW(bench.machine.ContainsStateInActiveStates("Z"), std::out_of_range);
}

// ChangeState exits the top before it looks up the new name, and the throw does not undo that.
// From A and B, changing to Z exits B, leaves A on top and raises no Changed event.
TEST(MultiStateMachine, ChangeToUnknownNameLeavesThePreviousTopExited) {
    Bench bench;
    bench.Run({{Op::Enter, "A"}, {Op::Enter, "B"}});
    bench.journal.clear();

    EXPECT_THROW(bench.Run({{Op::ChangeState, "Z"}}), std::out_of_range);

    EXPECT_EQ(bench.journal, (Journal{"Exit B () cur=A", "Exited B"}));
    EXPECT_EQ(bench.machine.ActiveNames(), Names{"A"});
}

TEST(MultiStateMachine, RegistersLikeTheSingleMachine) {
    Bench bench;
    // Shares the bench journal, so the "Init B" below comes from this object: Init runs before the
    // name clash is reported.
    RecordingState duplicate("B", bench.journal);

    EXPECT_THROW(bench.machine.RegisterState(duplicate), std::invalid_argument);
    bench.machine.UnRegisterState(bench.c);

    EXPECT_EQ(bench.journal, (Journal{"Init B", "UnRegisted C"}));
    // Holds only if the dynamic_cast in RecordingState::Init succeeded, which needs the multi
    // machine to be a StateMachine as well.
    EXPECT_EQ(bench.a.machine, &bench.machine);
    EXPECT_EQ(bench.machine.GetStateInRegisteredStates("B"), &bench.b);
    EXPECT_THROW(bench.machine.GetStateInRegisteredStates("C"), std::out_of_range);
}

}  // namespace
