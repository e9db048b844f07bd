// A text label laid out inside the object's rectangle. Sizes are in canvas units and become
// screen pixels through the canvas scale when drawn. The preferred sizes come from the installed
// font measurer (the real fonts under a backend). With `bestFit` the label draws at the largest
// whole size from minFontSize to maxFontSize at which the text fits its rectangle, and at
// minFontSize when none fits.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::Black(); }

    std::string text;
    float fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1;
    // Below 1 the glyphs are drawn narrower at the same height (TextStyle::glyphWidth).
    float glyphWidth = 1;
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 40;

    // The width the text needs on one line per paragraph, at `fontSize`.
    float preferredWidth() const;
    // The height the text needs at `fontSize`, wrapped to the rectangle's width when wrapping.
    float preferredHeight() const;
    // The size the label is drawn at, in canvas units.
    float DrawnFontSize() const;
    // The style at this size in canvas units.
    TextStyle Style(float size) const;

protected:
    void OnDraw(IRenderer& renderer, const WorldPlacement& placement, Color drawColor) override;

private:
    float BestFitSize(Vector2 box) const;

    // Best fit measures several times; the answer is kept until something it depends on changes.
    struct FitCache {
        std::string text;
        Vector2 box{-1, -1};
        float minSize = 0, maxSize = 0, lineSpacing = 0;
        bool bold = false, wrap = false;
        float size = 0;
    };
    mutable FitCache fitCache;
};

}  // namespace engine
