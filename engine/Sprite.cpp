/*
 * Builds sprites over a shared texture. Both Create overloads end in the constructor, which throws
 * unless the rectangle lies within the texture, so a constructed sprite starts out with a valid
 * area.
 */
#include "engine/Sprite.h"

#include <stdexcept>
#include <string>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture_, Rect rect_, Vector2 pivot_)
    : texture(std::move(texture_)), rect(rect_), pivot(pivot_) {
    if (!texture)
        throw std::invalid_argument("Sprite: no texture");
    // The far edges may touch the texture's: at x = 32 and width 32, a texture 64 wide is
    // accepted. A NaN fails its comparison and is rejected.
    bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                  rect.xMax() <= static_cast<float>(texture->Width()) &&
                  rect.yMax() <= static_cast<float>(texture->Height());
    if (!inside) {
        throw std::invalid_argument(
            "Sprite: rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
            std::to_string(rect.width) + ", " + std::to_string(rect.height) +
            ") is empty or outside the texture of " + std::to_string(texture->Width()) + " x " +
            std::to_string(texture->Height()));
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // Checked here as well, because the size is read below before the constructor can make its own
    // check.
    if (!texture)
        throw std::invalid_argument("Sprite: no texture");
    Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole);
}

}  // namespace engine
