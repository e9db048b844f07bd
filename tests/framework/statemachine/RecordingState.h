// A state that writes every call it receives, and the machine's events, into one ordered journal,
// so a test compares a whole sequence at once. Enter and Exit also note which state the machine
// reported as current while they ran ("-" for none), which pins when the machine updates it.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/statemachine/IState.h"
#include "framework/statemachine/StateMachine.h"

namespace testing_support {

using namespace Quillfen::StateMachine;

using Journal = std::vector<std::string>;

class RecordingState : public IState {
public:
    RecordingState(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}

    void Init(IStateMachineBase& stateMachine) override {
        machine = dynamic_cast<StateMachine<RecordingState>*>(&stateMachine);
        journal.push_back("Init " + name);
    }
    std::string Name() const override { return name; }
    void Enter(const StateArgs& args) override { Write("Enter", args); }
    void Exit(const StateArgs& args) override { Write("Exit", args); }

    // The machine that registered this state, as a real state would keep it.
    StateMachine<RecordingState>* machine = nullptr;

    static std::string NameOf(const RecordingState* state) {
        return state == nullptr ? "-" : state->name;
    }

    // Renders the argument types the tests pass; anything else shows as "?".
    static std::string Render(const StateArgs& args) {
        std::string text = "(";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i > 0)
                text += ", ";
            if (auto* n = std::any_cast<int>(&args[i])) {
                text += std::to_string(*n);
            } else if (auto* b = std::any_cast<bool>(&args[i])) {
                text += *b ? "true" : "false";
            } else if (auto* s = std::any_cast<std::string>(&args[i])) {
                text += *s;
            } else {
                text += "?";
            }
        }
        return text + ")";
    }

private:
    void Write(const std::string& call, const StateArgs& args) {
        std::string current = machine == nullptr ? "?" : NameOf(machine->CurrentState());
        journal.push_back(call + " " + name + " " + Render(args) + " cur=" + current);
    }

    std::string name;
    Journal& journal;
};

// Subscribes to all five events of `machine`, writing each raise into `journal` and checking
// that the machine names itself as the sender.
inline void RecordEvents(IStateMachine<RecordingState>& machine, Journal& journal) {
    auto state = [&machine, &journal](const char* what) {
        return [&machine, &journal, what](IStateMachine<RecordingState>& sender,
                                          const StateEventArgs<RecordingState>& e) {
            EXPECT_EQ(&sender, &machine);
            journal.push_back(std::string(what) + " " + RecordingState::NameOf(e.state));
        };
    };
    machine.OnStateEntered.Add(state("Entered"));
    machine.OnStateExited.Add(state("Exited"));
    machine.OnStateRegisted.Add(state("Registed"));
    machine.OnStateUnRegisted.Add(state("UnRegisted"));
    machine.OnStateChanged.Add([&machine, &journal](IStateMachine<RecordingState>& sender,
                                                    const StateChangeEventArgs<RecordingState>& e) {
        EXPECT_EQ(&sender, &machine);
        journal.push_back("Changed " + RecordingState::NameOf(e.prevState) + " -> " +
                          RecordingState::NameOf(e.nextState));
    });
}

}  // namespace testing_support
