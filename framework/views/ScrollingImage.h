// Two pictures side by side that slide left without end: each one that leaves the view on the
// left jumps back in behind the other on the right.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Quillfen {

class ScrollingImage : public engine::Behaviour {
public:
    // The objects whose layout rectangles scroll; both must be set.
    std::array<engine::Weak<engine::GameObject>, 2> transfromsToScroll;
    // Read when the object is created, so a scene sets it on an inactive object before
    // activating it.
    bool playOnCreate = false;
    // Interface units per second.
    float moveSpeed = 10;
    // The scroll period: the first picture's scaled width, measured by Play.
    float width = 0;
    bool isPlaying = false;

    // Lines the pictures up, the first at (0, 0) and the second right after it, and starts.
    void Play();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quillfen
