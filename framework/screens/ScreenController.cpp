/*
 * Wraps one screen machine for a scene: Awake registers the configured screens and then relays the
 * machine's entered event to screenEnterAction as an id. Entering and exiting go straight to the
 * machine, so a screen entered on the machine itself is announced too.
 */
#include "framework/screens/ScreenController.h"

#include "engine/GameObject.h"

namespace Quillfen {

using GameScreens::GameScreen;

void ScreenController::Awake() {
    for (GameScreen* screen : screens)
        RegisterState(*screen);
    machine.OnStateEntered.Add([this](StateMachine::IStateMachine<GameScreen>&,
                                      const StateMachine::StateEventArgs<GameScreen>& e) {
        screenEnterAction.Invoke(e.state->ID());
    });
}

void ScreenController::Enter(const std::string& name, const StateMachine::StateArgs& args) {
    machine.Enter(name, args);
}

void ScreenController::Exit(const std::string& name, const StateMachine::StateArgs& args) {
    machine.Exit(name, args);
}

void ScreenController::ChangeState(const std::string& name,
                                   const StateMachine::StateArgs& enterArgs) {
    machine.ChangeState(name, enterArgs);
}

// Looks up the current screen's id and exits by it. During a slide that is the incoming screen, as
// it was entered last.
void ScreenController::CurrentStateExit(const StateMachine::StateArgs& args) {
    if (GameScreen* current = machine.CurrentState())
        machine.Exit(current->ID(), args);
}

void ScreenController::RegisterState(GameScreen& screen) {
    screen.gameObject()->SetActive(false);
    // Each screen goes in front of those registered earlier in child order: A, B, C under one
    // parent end as C, B, A, and A draws on top.
    screen.gameObject()->SetAsFirstSibling();
    machine.RegisterState(screen);
}

void ScreenController::UnRegisterState(GameScreen& screen) {
    // Unregistered first, so the machine does not keep a screen whose object is being destroyed.
    machine.UnRegisterState(screen);
    engine::GameObject::Destroy(screen.gameObject());
}

}  // namespace Quillfen
