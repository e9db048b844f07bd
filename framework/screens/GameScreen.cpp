/*
 * Shows and hides the screen's object as its machine enters and exits it.
 */
#include "framework/screens/GameScreen.h"

#include "engine/GameObject.h"

namespace Quillfen::GameScreens {

void GameScreen::Init(StateMachine::IStateMachineBase& machine) {
    // The pointer form of dynamic_cast yields null for another kind of machine instead of
    // throwing.
    stateMachine = dynamic_cast<StateMachine::MultiStateMachine<GameScreen>*>(&machine);
}

void GameScreen::Enter(const StateMachine::StateArgs&) {
    gameObject()->SetActive(true);
}

void GameScreen::Exit(const StateMachine::StateArgs&) {
    gameObject()->SetActive(false);
}

}  // namespace Quillfen::GameScreens
