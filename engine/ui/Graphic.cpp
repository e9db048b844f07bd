#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    return transform().WorldRect().Contains(screenPoint);
}

void Graphic::Draw(DrawContext& ctx) {
    if (!isActiveAndEnabled())
        return;
    // A group fades the graphics of its own object too, even one added after them (one added
    // before has faded the context already).
    float alpha = ctx.alpha;
    const auto& components = gameObject()->Components();
    auto it = std::find_if(components.begin(), components.end(),
                           [this](const auto& component) { return component.get() == this; });
    if (it != components.end())
        ++it;
    for (; it != components.end(); ++it) {
        auto* group = dynamic_cast<CanvasGroup*>(it->get());
        if (group && group->isActiveAndEnabled())
            alpha = group->Applied(alpha);
    }
    const Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    // A graphic scaled to nothing (a button before it grows in) leaves no speck behind.
    const RectTransform::Placement placement = transform().WorldPlacement();
    if (c.a <= 0 || placement.scale.x == 0 || placement.scale.y == 0)
        return;
    OnDraw(ctx.renderer, placement.worldRect, c);
}

}  // namespace engine
