/*
 * Makes the scene's root canvas and the empty layers that callers fill with screens and popups. A
 * frame starts as a stretched layer and then gets PortraitFrame, so it differs from a plain layer
 * by its added components alone.
 */
#include "game/scenes/SceneCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "framework/display/CanvasScalerSetter.h"
#include "framework/display/PortraitFrame.h"

namespace Quillfen::Palomir {

engine::GameObject* SceneCanvas::Create() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {576, 1024};
    // Before the canvas, so that it fits at the right scale from the start.
    canvas->AddComponent<CanvasScalerSetter>();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

engine::GameObject* SceneCanvas::Layer(engine::GameObject* parent, const char* name) {
    engine::GameObject* layer = engine::GameObject::Create(name, parent);
    layer->transform().SetStretch();
    return layer;
}

engine::GameObject* SceneCanvas::Frame(engine::GameObject* parent, const char* name, Clip clip) {
    engine::GameObject* frame = Layer(parent, name);
    frame->AddComponent<PortraitFrame>();
    // SceneLayers asks for no clipping on the popups' frame, so what they draw may reach past it.
    if (clip == Clip::Yes)
        frame->AddComponent<engine::RectMask2D>();
    return frame;
}

}  // namespace Quillfen::Palomir
