// An orthographic view of the world: half the visible height in world units, the viewport it
// draws into (fractions of the screen) and the position of its object. The engine draws only
// interface trees, so a camera is the description that fitting and geometry code read and
// adjust; nothing is rendered through it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    // Half of the visible height, in world units.
    float orthographicSize = 5;
    // The part of the screen the camera draws into, as fractions from the lower left.
    Rect rect{0, 0, 1, 1};

    // Width over height of the viewport in pixels, from the engine's screen size; 1 while the
    // screen or the viewport is empty.
    float aspect() const;
    Vector3 position() const;

    // The first active and enabled camera of the loaded scenes, in hierarchy order, or nullptr.
    static Camera* main();
};

}  // namespace engine
