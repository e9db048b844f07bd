/*
 * Changes the alpha of colours in place or on a copy, and scrolls a view by writing its content's
 * anchored position. SnapTo does the scrolling: it forces layout, measures content and child in
 * the view's local space, and passes each scrolling axis through ClampAxis before a single write
 * at the end.
 */
#include "framework/utilities/UIExtension.h"

#include <algorithm>

#include "engine/Engine.h"

void UIExtension::SetAlpha(engine::Graphic& graphic, float a) {
    graphic.color.a = a;
}

void UIExtension::SetAlpha(engine::Color& color, float a) {
    color.a = a;
}

engine::Color UIExtension::NewAlpha(engine::Color color, float a) {
    color.a = a;
    return color;
}

namespace {

// The content position along one axis that keeps the content over the viewport, for a content
// pivot `pivot` and extent `size`.
float ClampAxis(float target, float pivot, float size) {
    // A pivot of 0.5 and a size of 1000 give the bounds -500 and 500; a pivot of 1 gives 0 and
    // 1000.
    const float a = (pivot - 1) * size;
    const float b = pivot * size;
    return std::clamp(target, std::min(a, b), std::max(a, b));
}

}  // namespace

void UIExtension::SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child) {
    engine::RectTransform* content = scroller.contentRect();
    if (content == nullptr)
        return;
    // The positions and sizes read below must reflect any layout still pending.
    engine::Engine::Current().ForceLayout();
    const engine::RectTransform& view = scroller.transform();
    const auto c = view.ScreenPointToLocalPoint(content->position().xy());
    const auto p = view.ScreenPointToLocalPoint(child.position().xy());
    if (!c || !p)
        return;
    const engine::Vector2 viewportSize = scroller.viewportRect().size();
    const engine::Vector2 pivot = content->pivot;
    // The second term corrects for the pivot: it is zero for a centred one, and a pivot y of 1 in
    // a viewport 400 high adds -200.
    const engine::Vector2 target =
        *c - *p + engine::Vector2::Scale(engine::Vector2{0.5f, 0.5f} - pivot, viewportSize);
    const engine::Vector2 size = content->size();
    engine::Vector2 position = content->anchoredPosition;
    if (scroller.horizontal)
        position.x = ClampAxis(target.x, pivot.x, size.x);
    if (scroller.vertical)
        position.y = ClampAxis(target.y, pivot.y, size.y);
    content->anchoredPosition = position;
}
