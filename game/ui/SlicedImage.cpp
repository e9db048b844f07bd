/*
 * Draws a sprite as a grid of three by three parts, pairing column and row edges cut in texels
 * with edges cut in world units. Both sets are computed first, then one loop draws each pair in
 * the same colour. Sprites or settings that cannot be sliced go to Image::OnDraw instead.
 */
#include "game/ui/SlicedImage.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

using engine::Rect;

void SlicedImage::OnDraw(engine::IRenderer& renderer, const engine::WorldPlacement& placement,
                         engine::Color drawColor) {
    const auto& active = activeSprite();
    if (!active || spriteBorder <= 0 || border <= 0 || type != Type::Simple) {
        Image::OnDraw(renderer, placement, drawColor);
        return;
    }
    const Rect worldRect = placement.WorldRect();
    const Rect src = active->GetRect();
    const float texel = std::min({spriteBorder, src.width / 2, src.height / 2});
    // With border 14, scale 2 and a rectangle 40 wide and 100 tall, this is min(28, 20, 50) = 20,
    // so opposite corners meet without overlapping.
    const float pixels =
        std::min({border * placement.scale.x, worldRect.width / 2, worldRect.height / 2});
    if (pixels <= 0)
        return;
    // Column and row edges of the nine parts, in the sprite and on screen.
    const float sx[4] = {src.x, src.x + texel, src.xMax() - texel, src.xMax()};
    const float sy[4] = {src.y, src.y + texel, src.yMax() - texel, src.yMax()};
    const float dx[4] = {worldRect.x, worldRect.x + pixels, worldRect.xMax() - pixels,
                         worldRect.xMax()};
    const float dy[4] = {worldRect.y, worldRect.y + pixels, worldRect.yMax() - pixels,
                         worldRect.yMax()};
    const engine::Texture& texture = *active->GetTexture();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect d{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // In that case the middle column has no width and is skipped.
            if (d.width <= 0 || d.height <= 0)
                continue;
            const Rect s{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            renderer.DrawTexture(texture, s, d, drawColor);
        }
    }
}

}  // namespace Quillfen::Palomir
