/*
 * Tries the layers from the top down and returns the first that is there: the ad overlay, a popup
 * machine's current popup, then the screens.
 */
#include "tests/game/support/ReachableLayer.h"

#include "framework/popups/PopupStateMachine.h"

namespace Quillfen::Palomir::screen_check {

namespace {

// Looks at direct children only. A null parent gives null, so the result of Find can be passed in
// unchecked.
engine::GameObject* ActiveChild(engine::GameObject* parent, const char* name) {
    if (parent == nullptr)
        return nullptr;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (child->name == name && child->activeInHierarchy())
            return child;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* ReachableLayer(engine::Engine& engine) {
    if (engine::GameObject* overlay = ActiveChild(engine.Find("Ads"), "Overlay"))
        return overlay;
    for (auto* machine : engine.FindObjectsOfType<Popups::PopupStateMachine>()) {
        if (Popups::Popup* top = machine->stateMachine.CurrentState())
            return top->gameObject();
    }
    return ActiveChild(engine.Find("Canvas"), "Screens");
}

}  // namespace Quillfen::Palomir::screen_check
