/*
 * Draws the active sprite, or a plain rectangle without one. OnDraw asks Placement for a target
 * and a source rectangle; Placement first shrinks the target to the sprite's proportions, if
 * wanted, and then cuts both for the fill, so a gauge is cut from the picture as shown and not
 * from the empty margin.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    if (!s)
        return;
    const Vector2 size = s->NativeSize();
    transform().SetSizeWithCurrentAnchors(0, size.x);
    transform().SetSizeWithCurrentAnchors(1, size.y);
}

void Image::Placement(const Rect& worldRect, Rect& dst, Rect& src) const {
    const auto& s = activeSprite();
    dst = worldRect;
    src = s ? s->GetRect() : Rect{0, 0, 1, 1};
    // The size tests keep zero out of the divisions below.
    if (preserveAspect && s && src.width > 0 && src.height > 0 && dst.width > 0 && dst.height > 0) {
        const float spriteAspect = src.width / src.height;
        if (dst.width / dst.height > spriteAspect) {
            // A square sprite in a 200 by 100 rectangle becomes 100 wide and moves in by 50.
            const float w = dst.height * spriteAspect;
            dst.x += (dst.width - w) / 2;
            dst.width = w;
        } else {
            const float h = dst.width / spriteAspect;
            dst.y += (dst.height - h) / 2;
            dst.height = h;
        }
    }
    if (type != Type::Filled)
        return;
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
        // The shift needs the full width, so it comes before the scaling: width 100 filled to 0.25
        // starts 75 further on and is 25 wide. Cutting src by the same fraction keeps the picture
        // from being squeezed.
        if (fromEnd) {
            dst.x += dst.width * (1 - f);
            src.x += src.width * (1 - f);
        }
        dst.width *= f;
        src.width *= f;
    } else {
        if (fromEnd) {
            dst.y += dst.height * (1 - f);
            src.y += src.height * (1 - f);
        }
        dst.height *= f;
        src.height *= f;
    }
}

void Image::OnDraw(IRenderer& renderer, const Rect& worldRect, Color drawColor) {
    Rect dst, src;
    Placement(worldRect, dst, src);
    // A fill amount of 0 ends here.
    if (dst.width <= 0 || dst.height <= 0)
        return;
    const auto& s = activeSprite();
    if (s) {
        renderer.DrawTexture(*s->GetTexture(), src, dst, drawColor);
    } else {
        renderer.FillRect(dst, drawColor);
    }
}

}  // namespace engine
