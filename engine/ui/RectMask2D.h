// Clips everything below its object to the object's rectangle: drawing, and pointer hits, so that
// a child scrolled out of view cannot be pressed.
#pragma once

#include "engine/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
private:
    void Draw(DrawContext& ctx) override;
    void DrawAfterChildren(DrawContext& ctx) override;

    bool pushed = false;
};

}  // namespace engine
