// The layers that "Main" and "Play" share, and the order in which they come alive:
//
//     Canvas             SceneCanvas, with the background
//       Screens          the screens (a clipping portrait frame)
//       Popups           the popups (a portrait frame)
//     Controllers        ScreenController, PopupStateMachine, then the scene's flow
//
// The screen and popup machines, and the flow, wait on inactive objects until the scene has
// built every screen and popup, since they register what they hold when they wake.
#pragma once

#include "engine/GameObject.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/ScreenController.h"

namespace Quillfen::Palomir {

struct SceneLayers {
    engine::GameObject* screens = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* controllers = nullptr;
    ScreenController* screenController = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;

    static SceneLayers Build();
    // An inactive object under Controllers for the scene's flow, woken by the scene last.
    engine::GameObject* FlowObject(const char* name) const;
    // Wakes the screen and popup machines, which register the screens and popups given them.
    void WakeMachines() const;
};

}  // namespace Quillfen::Palomir
