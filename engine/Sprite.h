// A rectangle of a texture, in texels from its lower-left corner, with a pivot given as a fraction
// of the rectangle (0.5, 0.5 is the centre). Sprites share their texture; writes to the texture
// show through every sprite over it.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

class Sprite {
public:
    // Throws std::invalid_argument for a null texture or a rectangle that is empty or leaves it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f});
    // A sprite over the whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    Rect GetRect() const { return rect; }
    Vector2 GetPivot() const { return pivot; }
    // The size an image shows the sprite at when set to its native size: one unit per texel.
    Vector2 NativeSize() const { return rect.size(); }

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot);

private:
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
};

}  // namespace engine
