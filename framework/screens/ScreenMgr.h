// The screen manager as a persistent singleton: the operations of ScreenController, without its
// enter listeners, over screens that it gathers under one holder. Its Init registers `screens`
// in array order, so configure them (and `screenHolder`) before the first read of Instance.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/screens/GameScreen.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/statemachine/MultiStateMachine.h"

namespace Quillfen::GameScreens {

class ScreenMgr : public MonoSingleton<ScreenMgr> {
public:
    using ScreenMachine = StateMachine::MultiStateMachine<GameScreen>;

    std::vector<GameScreen*> screens;
    // Left empty, the manager's own object holds the screens.
    engine::GameObject* screenHolder = nullptr;

    ScreenMachine& StateMachine() { return machine; }

    void Init() override;

    // As in ScreenController: unknown ids throw std::out_of_range.
    void Enter(const std::string& name, const StateMachine::StateArgs& args = {});
    void Exit(const std::string& name, const StateMachine::StateArgs& args = {});
    void ChangeState(const std::string& name, const StateMachine::StateArgs& enterArgs = {});
    void CurrentStateExit(const StateMachine::StateArgs& args = {});
    GameScreen* GetCurrentScreen() const { return machine.CurrentState(); }

    // Hides the screen, moves it under the holder (keeping its place on screen) and to the
    // front of the holder's children, and registers it.
    void RegisterState(GameScreen& screen);
    // Exits the screen when it is active, unregisters it and destroys its object.
    void UnRegisterState(GameScreen& screen);

private:
    ScreenMachine machine;
};

}  // namespace Quillfen::GameScreens
