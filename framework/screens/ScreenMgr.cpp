/*
 * Passes screen operations to one machine and gathers registered screens under a shared holder.
 * Init picks the holder and then registers the configured screens; screens registered later take
 * the same path through RegisterState.
 */
#include "framework/screens/ScreenMgr.h"

namespace Quillfen::GameScreens {

void ScreenMgr::Init() {
    // Must precede the loop, since RegisterState reads the holder.
    if (screenHolder == nullptr)
        screenHolder = gameObject();
    for (GameScreen* screen : screens)
        RegisterState(*screen);
}

void ScreenMgr::Enter(const std::string& name, const StateMachine::StateArgs& args) {
    machine.Enter(name, args);
}

void ScreenMgr::Exit(const std::string& name, const StateMachine::StateArgs& args) {
    machine.Exit(name, args);
}

void ScreenMgr::ChangeState(const std::string& name, const StateMachine::StateArgs& enterArgs) {
    machine.ChangeState(name, enterArgs);
}

void ScreenMgr::CurrentStateExit(const StateMachine::StateArgs& args) {
    if (GameScreen* current = machine.CurrentState())
        machine.Exit(current->ID(), args);
}

void ScreenMgr::RegisterState(GameScreen& screen) {
    engine::GameObject* object = screen.gameObject();
    object->SetActive(false);
    object->SetParent(screenHolder, true);
    // Placed after SetParent, because the position is relative to the holder's children; done
    // earlier, it would reorder the old parent's children instead.
    object->SetAsFirstSibling();
    machine.RegisterState(screen);
}

void ScreenMgr::UnRegisterState(GameScreen& screen) {
    // The machine lets go of the screen before its object is destroyed.
    machine.UnRegisterState(screen);
    engine::GameObject::Destroy(screen.gameObject());
}

}  // namespace Quillfen::GameScreens
