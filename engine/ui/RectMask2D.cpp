/*
 * Brackets the children's drawing with a clip push and pop; `pushed` keeps them paired even if the
 * mask is disabled in between.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"

namespace engine {

void RectMask2D::Draw(DrawContext& ctx) {
    pushed = isActiveAndEnabled();
    if (pushed)
        ctx.renderer.PushClip(ctx.placement->WorldRect());
}

void RectMask2D::DrawAfterChildren(DrawContext& ctx) {
    if (pushed)
        ctx.renderer.PopClip();
    pushed = false;
}

}  // namespace engine
