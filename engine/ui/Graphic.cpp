#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"

namespace engine {

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    return transform().WorldRect().Contains(screenPoint);
}

void Graphic::Draw(DrawContext& ctx) {
    if (!isActiveAndEnabled())
        return;
    const Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b,
                  color.a * tint.a * ctx.alpha};
    if (c.a <= 0)
        return;
    OnDraw(ctx.renderer, transform().WorldRect(), c);
}

}  // namespace engine
