// The base of every screen: one full-size page of the interface, a state of its scene's
// MultiStateMachine<GameScreen>, addressed only by `id`. Entering shows the screen's object and
// exiting hides it; derived screens extend Enter and Exit and may react to the back key in Escape.
// Set `id` before the screen is registered: it is the registry key.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "framework/statemachine/IState.h"
#include "framework/statemachine/MultiStateMachine.h"

namespace Quillfen::GameScreens {

class GameScreen : public engine::Behaviour, public StateMachine::IState {
public:
    std::string id = "None";
    // The machine that registered the screen; null before registration, or when the registering
    // machine is not a MultiStateMachine<GameScreen>.
    StateMachine::MultiStateMachine<GameScreen>* stateMachine = nullptr;

    const std::string& ID() const { return id; }

    void Init(StateMachine::IStateMachineBase& machine) override;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;
    virtual void Escape() {}

    std::string Name() const final { return id; }
};

}  // namespace Quillfen::GameScreens
