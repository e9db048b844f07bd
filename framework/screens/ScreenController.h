// The screen manager of one scene: it registers the scene's screens, enters and exits them by id
// and tells listeners which screen was entered. Several screens may be active at once (during a
// slide); the one entered last is current.
//
// The screens of `screens` are registered when the controller is created, in array order, each
// hidden and moved to the front of its parent's children; so the first screen draws above the
// others and every other child of that parent draws above all screens. A scene built in code
// passes its screens to the constructor, or fills `screens` on an inactive object before
// activating it. The screens outlive the controller's use of them.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "framework/screens/GameScreen.h"
#include "framework/statemachine/MultiStateMachine.h"

namespace Quillfen {

class ScreenController : public engine::Behaviour {
public:
    using ScreenMachine = StateMachine::MultiStateMachine<GameScreens::GameScreen>;

    ScreenController() = default;
    explicit ScreenController(std::vector<GameScreens::GameScreen*> screens)
        : screens(std::move(screens)) {}

    std::vector<GameScreens::GameScreen*> screens;
    // Told the id of every entered screen, after that screen's own Enter has run.
    engine::Event<const std::string&> screenEnterAction;

    ScreenMachine& StateMachine() { return machine; }

    // Each of these throws std::out_of_range for an id that is not registered.
    // Entering an active screen changes nothing and tells nobody.
    void Enter(const std::string& name, const StateMachine::StateArgs& args = {});
    void Exit(const std::string& name, const StateMachine::StateArgs& args = {});
    // Exits the current screen with no arguments, then enters `name` with `enterArgs`.
    void ChangeState(const std::string& name, const StateMachine::StateArgs& enterArgs = {});
    // Does nothing when no screen is active.
    void CurrentStateExit(const StateMachine::StateArgs& args = {});
    // The active screen entered last, or null.
    GameScreens::GameScreen* GetCurrentScreen() const { return machine.CurrentState(); }

    // Hides the screen, moves it to the front of its parent's children and registers it; throws
    // std::invalid_argument when its id is taken.
    void RegisterState(GameScreens::GameScreen& screen);
    // Exits the screen when it is active, unregisters it and destroys its object.
    void UnRegisterState(GameScreens::GameScreen& screen);

protected:
    void Awake() override;

private:
    // Owned here, so the entered handler subscribed to it never outlives the controller.
    ScreenMachine machine;
};

}  // namespace Quillfen
