/*
 * Rearranges, copies and fills pixels in memory. Texture changes go through SetPixels and then
 * Apply, and CopyTextureReverse only converts its rectangle before it relies on CopyTexture.
 */
#include "framework/utilities/TextureUtilities.h"

#include <stdexcept>
#include <string>

namespace Quillfen {

TextureUtilities::ColorGrid TextureUtilities::OneDimensionalColorToTwoDimensionalColor(
    std::span<const engine::Color> colors, int width, int height) {
    // Checked before the casts below, because -1 as size_t would be a huge number.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("OneDimensionalColorToTwoDimensionalColor: negative size " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    // Surplus colours are accepted and ignored. A width or height of 0 needs none.
    if (colors.size() < w * h) {
        throw std::invalid_argument(
            "OneDimensionalColorToTwoDimensionalColor: " + std::to_string(colors.size()) +
            " colours for a grid of " + std::to_string(width) + " x " + std::to_string(height));
    }
    ColorGrid grid(h);
    // Row y takes the half-open range from y * w to (y + 1) * w: with w = 3, row 1 gets colours 3,
    // 4 and 5.
    for (size_t y = 0; y < h; ++y)
        grid[y].assign(colors.begin() + y * w, colors.begin() + (y + 1) * w);
    return grid;
}

std::shared_ptr<engine::Texture> TextureUtilities::CopyTexture(const engine::Texture& origin,
                                                               engine::RectInt rect) {
    auto copy = engine::Texture::Create(rect.width, rect.height);
    copy->SetPixels(origin.GetPixels(rect.x, rect.y, rect.width, rect.height));
    copy->Apply();
    return copy;
}

std::shared_ptr<engine::Texture> TextureUtilities::CopyTextureReverse(const engine::Texture& origin,
                                                                      engine::RectInt rect) {
    // Turns a distance from the top into one from the bottom: in a texture 100 high, y = 10 with
    // height 20 becomes 70. The rectangle was passed by value, so the caller's stays unchanged.
    rect.y = origin.Height() - rect.y - rect.height;
    return CopyTexture(origin, rect);
}

void TextureUtilities::SetOneColor(engine::Texture& texture, engine::Color color) {
    // Both factors are widened before they are multiplied, so the pixel count cannot overflow int.
    const std::vector<engine::Color> pixels(
        static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()), color);
    texture.SetPixels(pixels);
    texture.Apply();
}

std::shared_ptr<engine::Sprite> TextureUtilities::ConvertToSprite(
    std::shared_ptr<engine::Texture> texture) {
    return engine::Sprite::Create(std::move(texture));
}

}  // namespace Quillfen
