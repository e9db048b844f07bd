/*
 * Works out, in each layout pass, how far the screen's edges lie beyond the parent's and stretches
 * the rectangle by those offsets.
 */
#include "framework/display/ScreenFill.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Quillfen {

void ScreenFill::Layout() {
    engine::RectTransform& rect = transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 0.5f};
    const engine::RectTransform* parent = rect.parent();
    if (parent == nullptr) {
        rect.anchoredPosition = rect.sizeDelta = {};
        return;
    }
    // A zero scale would be divided by below; the last offsets stay instead.
    const engine::Vector2 scale = parent->lossyScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    // The screen's edges as offsets from the parent's edges, in the parent's units.
    const engine::Rect outer = parent->WorldRect();
    const engine::Vector2Int screen = engine::Engine::Current().screenSize;
    // Screen 1000 wide, parent from 200 to 600, scale 2: low is -100 and high 200, so sizeDelta is
    // 300 and the centre moves by 50.
    const engine::Vector2 low{-outer.xMin() / scale.x, -outer.yMin() / scale.y};
    const engine::Vector2 high{(screen.x - outer.xMax()) / scale.x,
                               (screen.y - outer.yMax()) / scale.y};
    rect.sizeDelta = high - low;
    rect.anchoredPosition = (low + high) * 0.5f;
}

}  // namespace Quillfen
