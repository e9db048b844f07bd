// Colour and scrolling helpers for interface elements.
#pragma once

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

class UIExtension {
public:
    // Sets the alpha of the graphic's colour, keeping red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float a);
    static void SetAlpha(engine::Color& color, float a);
    static engine::Color NewAlpha(engine::Color color, float a);

    // Lays the interface out, then scrolls so that `child` (somewhere below the content) sits in
    // the middle of the viewport, as far as the content's extent allows along each axis the view
    // scrolls; the other axis is left where it is. Does nothing for a view without content.
    static void SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child);
};
