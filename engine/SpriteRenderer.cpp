#include "engine/SpriteRenderer.h"

#include "engine/RectTransform.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Vector3 at = transform().position();
    if (!sprite || pixelsPerUnit <= 0)
        return {at.x, at.y, 0, 0};
    const Vector2 scale = transform().lossyScale();
    const Vector2 size = Vector2::Scale(sprite->NativeSize() / pixelsPerUnit, scale);
    const Vector2 pivot = sprite->GetPivot();
    Rect r{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
    // A mirrored object (negative scale) still covers a rectangle with a positive size.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

}  // namespace engine
