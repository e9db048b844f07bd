/*
 * Works out where a sprite, or a plain coloured rectangle, lands on the screen and draws it.
 * OnDraw is the entry: it sends tiled pictures with large enough tiles to DrawTiles, and
 * everything else through Placement, which turns the world rectangle into a target and a source
 * rectangle for one draw call. The sprite comes from activeSprite() throughout, so an override
 * affects size, proportions and drawing alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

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
    // The shorter fit wins and the slack is split evenly: a 200 x 100 sprite in a 100 x 100
    // rectangle has aspect 2, so its height becomes 50 and y moves by 25. The size checks keep
    // zero out of the divisions.
    if (preserveAspect && s && src.width > 0 && src.height > 0 && dst.width > 0 && dst.height > 0) {
        const float spriteAspect = src.width / src.height;
        if (dst.width / dst.height > spriteAspect) {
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
    // Filling comes after the aspect fit, so the fraction is of the visible picture, not of the
    // whole rectangle. Target and source are cut by the same fraction, which keeps the picture
    // from being squeezed.
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
        if (fromEnd) {
            // The shift needs the uncut width, so it precedes the scaling below: at 0.25 of a
            // width of 100, x moves by 75 and 25 remains.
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

// Needs an active sprite and a tile size above zero on both axes, since it divides by the tile
// size; OnDraw checks both first.
void Image::DrawTiles(IRenderer& renderer, const Rect& worldRect, Vector2 scale,
                      Color drawColor) const {
    const Vector2 tile{tileSize.x * std::abs(scale.x), tileSize.y * std::abs(scale.y)};
    const auto& s = activeSprite();
    const Rect src = s->GetRect();
    // Tile edges come from one origin by whole steps, so neighbours share their edges exactly.
    const Vector2 centre = worldRect.center();
    const float left = centre.x - tile.x / 2;
    const float bottom = centre.y - tile.y / 2;
    // Index of the first tile reaching the near edge, with tile 0 centred. For a rectangle from 0
    // to 100 and tiles of 40, left is 30, so firstX is -1 and tiles start at -10, 30 and 70; the
    // clip trims the overhang.
    const int firstX = -static_cast<int>(std::ceil((left - worldRect.xMin()) / tile.x));
    const int firstY = -static_cast<int>(std::ceil((bottom - worldRect.yMin()) / tile.y));
    renderer.PushClip(worldRect);
    for (int j = firstY; bottom + j * tile.y < worldRect.yMax(); ++j) {
        const float y0 = bottom + j * tile.y, y1 = bottom + (j + 1) * tile.y;
        for (int i = firstX; left + i * tile.x < worldRect.xMax(); ++i) {
            const float x0 = left + i * tile.x, x1 = left + (i + 1) * tile.x;
            renderer.DrawTexture(*s->GetTexture(), src, {x0, y0, x1 - x0, y1 - y0}, drawColor);
        }
    }
    renderer.PopClip();
}

void Image::OnDraw(IRenderer& renderer, const WorldPlacement& placement, Color drawColor) {
    const Rect worldRect = placement.WorldRect();
    if (type == Type::Tiled && activeSprite() && worldRect.width > 0 && worldRect.height > 0) {
        const Vector2 scale = placement.scale;
        // Tiles under a pixel (a picture shrinking to nothing) are not worth drawing one by one.
        if (tileSize.x * std::abs(scale.x) >= 1 && tileSize.y * std::abs(scale.y) >= 1) {
            DrawTiles(renderer, worldRect, scale, drawColor);
            return;
        }
    }
    Rect dst, src;
    Placement(worldRect, dst, src);
    // A fill amount of 0 ends here with nothing drawn.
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
