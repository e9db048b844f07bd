// A sprite placed in the world: its picture, tint and draw order within its layer (higher is in
// front). The sprite's texels become world units through `pixelsPerUnit`, with the sprite's pivot
// at the object's position. The engine draws only interface trees, so this holds what a world
// picture shows for the components that swap or sort it; it is not rendered.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    float pixelsPerUnit = 100;

    // The world rectangle the sprite covers, scaled with its object; an empty rectangle at the
    // object's position when there is no sprite.
    Rect bounds() const;
};

}  // namespace engine
