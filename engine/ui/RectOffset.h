// Distances inward from the four edges of a rectangle, in its own units.
#pragma once

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

}  // namespace engine
