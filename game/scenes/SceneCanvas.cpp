/*
 * Makes a scene's root canvas and the full-size layers inside it. A scene calls Create once and
 * then Layer for each stack it needs, creating the lower ones first, since a later sibling draws
 * on top.
 */
#include "game/scenes/SceneCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/display/CanvasScalerSetter.h"

namespace Quillfen::Palomir {

engine::GameObject* SceneCanvas::Create() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {576, 1024};
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<CanvasScalerSetter>();
    return canvas;
}

engine::GameObject* SceneCanvas::Layer(engine::GameObject* parent, const char* name) {
    engine::GameObject* layer = engine::GameObject::Create(name, parent);
    // Stretched to the parent's edges, so a layer follows the canvas when the screen is wider or
    // taller than the reference.
    layer->transform().SetStretch();
    return layer;
}

}  // namespace Quillfen::Palomir
