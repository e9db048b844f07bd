// A sprite stretched over the object's rectangle, tinted by its colour; with no sprite, a plain
// rectangle of that colour. Filled images show only the part `fillAmount` of the picture, cut
// from one edge, as gauges do. Tiled images repeat the sprite at `tileSize` over the rectangle,
// one tile centred on it and the others edge to edge around it, cut at the rectangle's edges.
#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Tiled };
    enum class FillMethod { Horizontal, Vertical };
    // Where the filled part starts: the left (horizontal) or bottom (vertical) edge, or the
    // opposite one.
    enum class FillOrigin { Start, End };

    std::shared_ptr<Sprite> sprite;
    // Shown instead of `sprite` while set; buttons put their state sprites here so that the
    // image's own sprite stays the normal one.
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;  // 0..1, clamped when drawn
    // A tile's size in the object's own units; tiles smaller than a pixel are drawn as one simple
    // picture.
    Vector2 tileSize;
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    const std::shared_ptr<Sprite>& activeSprite() const {
        return overrideSprite ? overrideSprite : sprite;
    }
    // Sizes the rectangle to the sprite's texels; without a sprite nothing changes.
    void SetNativeSize();

    // The screen rectangle the picture covers inside `worldRect`, and the part of the sprite's
    // texels shown there, after aspect keeping and filling.
    void Placement(const Rect& worldRect, Rect& dst, Rect& src) const;

protected:
    void OnDraw(IRenderer& renderer, const WorldPlacement& placement, Color drawColor) override;

private:
    void DrawTiles(IRenderer& renderer, const Rect& worldRect, Vector2 scale,
                   Color drawColor) const;
};

}  // namespace engine
