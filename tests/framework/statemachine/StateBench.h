// A machine of type Machine with three recording states "A", "B" and "C" registered in that
// order and its events journalled, and a small script of machine calls so that table-driven
// tests can describe a situation and the call under test as data. The journal starts empty.
#pragma once

#include <string>
#include <vector>

#include "tests/framework/statemachine/RecordingState.h"

namespace testing_support {

struct Step {
    enum class Op { Enter, Exit, ChangeState, UnRegister };

    Op op;
    std::string name;
    StateArgs args = {};
};

template <typename Machine>
struct StateBench {
    StateBench() {
        RecordEvents(machine, journal);
        for (RecordingState* state : {&a, &b, &c})
            machine.RegisterState(*state);
        journal.clear();
    }

    RecordingState& State(const std::string& name) { return name == "A" ? a : name == "B" ? b : c; }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.op) {
                case Step::Op::Enter:
                    machine.Enter(step.name, step.args);
                    break;
                case Step::Op::Exit:
                    machine.Exit(step.name, step.args);
                    break;
                case Step::Op::ChangeState:
                    machine.ChangeState(step.name, step.args);
                    break;
                case Step::Op::UnRegister:
                    machine.UnRegisterState(State(step.name));
                    break;
            }
        }
    }

    Journal journal;
    RecordingState a{"A", journal};
    RecordingState b{"B", journal};
    RecordingState c{"C", journal};
    Machine machine;
};

}  // namespace testing_support
