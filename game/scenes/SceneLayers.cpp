/*
 * Sets up the skeleton a scene is built on: a canvas with its layers, and switched-off machines
 * beside it. A scene calls Build, fills the machines' lists, calls WakeMachines and then activates
 * its own flow object.
 */
#include "game/scenes/SceneLayers.h"

#include "game/options/OptionBuilders.h"
#include "game/scenes/SceneCanvas.h"

namespace Quillfen::Palomir {

using engine::GameObject;

SceneLayers SceneLayers::Build() {
    SceneLayers layers;
    GameObject* canvas = SceneCanvas::Create();
    // The background goes in first and the popups last: siblings draw in order, so popups cover
    // the screens.
    BuildBackground(canvas);
    layers.screens = SceneCanvas::Frame(canvas, "Screens", SceneCanvas::Clip::Yes);
    layers.popups = SceneCanvas::Frame(canvas, "Popups", SceneCanvas::Clip::No);

    layers.controllers = GameObject::Create("Controllers");
    GameObject* screenObject = GameObject::Create("ScreenController", layers.controllers);
    // Off before the component is added, so that adding it does not wake it.
    screenObject->SetActive(false);
    layers.screenController = screenObject->AddComponent<ScreenController>();
    GameObject* popupObject = GameObject::Create("PopupStateMachine", layers.controllers);
    popupObject->SetActive(false);
    layers.popupStateMachine = popupObject->AddComponent<Popups::PopupStateMachine>();
    return layers;
}

GameObject* SceneLayers::FlowObject(const char* name) const {
    GameObject* flow = GameObject::Create(name, controllers);
    flow->SetActive(false);
    return flow;
}

void SceneLayers::WakeMachines() const {
    screenController->gameObject()->SetActive(true);
    popupStateMachine->gameObject()->SetActive(true);
}

}  // namespace Quillfen::Palomir
