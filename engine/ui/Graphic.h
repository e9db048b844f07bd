// The base of everything the interface draws: a colour, whether the pointer can hit it, and the
// test that decides a hit. A graphic draws over its object's rectangle, faded by the groups above
// it; a disabled graphic neither draws nor takes hits.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // A multiplier over `color` that selectables drive, so that a button's colour states never
    // overwrite the colour the game gave the graphic.
    Color tint = Color::White();

    // Whether a pointer at this screen point hits the graphic. The default is the rectangle,
    // edges included.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

protected:
    // Draws over the placement's world rectangle (screen pixels), at its scale, with the final
    // colour, alpha included.
    virtual void OnDraw(IRenderer& renderer, const WorldPlacement& placement, Color drawColor) = 0;

private:
    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
