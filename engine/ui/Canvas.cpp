/*
 * Keeps a root canvas matched to the screen. Fit derives the scale and rectangle and records what
 * it fitted to; Layout compares that record with the present values and refits only on a
 * difference.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

void Canvas::SetScaleFactor(float value) {
    // Fit divides by the scale, so zero and negative values are ignored.
    if (value > 0)
        manualScale = value;
}

Canvas* Canvas::Of(const GameObject* object) {
    return object ? object->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Fit() {
    if (gameObject()->parent() != nullptr)
        return;
    const Vector2Int screen = Engine::Current().screenSize;
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    scale = scaler ? scaler->ScaleFactorFor(screen) : manualScale;
    fittedScreen = screen;
    fittedScale = scale;
    RectTransform& rt = transform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    // On a 1080 by 1920 screen at scale 1.5 this gives 720 by 1280 units, which localScale turns
    // back into the full pixel size.
    rt.sizeDelta = {screen.x / scale, screen.y / scale};
    rt.anchoredPosition = {screen.x / 2.0f, screen.y / 2.0f};
    rt.localScale = {scale, scale, 1};
}

void Canvas::Layout() {
    if (!isActiveAndEnabled())
        return;
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    const Vector2Int screen = Engine::Current().screenSize;
    const float wanted = scaler ? scaler->ScaleFactorFor(screen) : manualScale;
    if (screen != fittedScreen || wanted != fittedScale)
        Fit();
}

}  // namespace engine
