// Helpers over pixel pictures: pixel lists as grids, copies of parts of a texture, filling a
// texture with one colour and sprites over whole textures.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace Quillfen {

class TextureUtilities {
public:
    using ColorGrid = std::vector<std::vector<engine::Color>>;

    // `height` rows of `width` colours, grid[y][x] = colors[y * width + x], rows in the order
    // of the input (bottom row first for texture pixels). Throws std::invalid_argument for a
    // negative size or fewer colours than the grid holds.
    static ColorGrid OneDimensionalColorToTwoDimensionalColor(std::span<const engine::Color> colors,
                                                              int width, int height);

    // A new applied texture of the rectangle's size with the pixels of `origin` inside `rect`
    // (from the lower-left corner). Parts of the rectangle beyond `origin` repeat its edge
    // pixels. Throws std::invalid_argument for an empty or oversized rectangle.
    static std::shared_ptr<engine::Texture> CopyTexture(const engine::Texture& origin,
                                                        engine::RectInt rect);
    // The same with `rect.y` counted down from the top edge to the rectangle's top.
    static std::shared_ptr<engine::Texture> CopyTextureReverse(const engine::Texture& origin,
                                                               engine::RectInt rect);
    // Every pixel set to `color`, applied.
    static void SetOneColor(engine::Texture& texture, engine::Color color);
    // A sprite over the whole texture, pivot at its centre. Throws for a null texture.
    static std::shared_ptr<engine::Sprite> ConvertToSprite(
        std::shared_ptr<engine::Texture> texture);
};

}  // namespace Quillfen
