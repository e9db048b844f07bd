#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    return transform().WorldRect().Contains(screenPoint);
}

void Graphic::Draw(DrawContext& ctx) {
    if (!isActiveAndEnabled())
        return;
    // A group fades the graphics of its own object too, even one added after them.
    float alpha = ctx.alpha;
    bool after = false;
    for (auto& component : gameObject()->Components()) {
        after = after || component.get() == this;
        auto* group = after ? dynamic_cast<CanvasGroup*>(component.get()) : nullptr;
        if (group && group->isActiveAndEnabled())
            alpha = group->Applied(alpha);
    }
    const Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    // A graphic scaled to nothing (a button before it grows in) leaves no speck behind.
    const Vector2 scale = transform().lossyScale();
    if (c.a <= 0 || scale.x == 0 || scale.y == 0)
        return;
    OnDraw(ctx.renderer, transform().WorldRect(), c);
}

}  // namespace engine
