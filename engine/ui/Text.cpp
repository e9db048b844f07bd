#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Fonts.h"
#include "engine/GameObject.h"

namespace engine {

TextStyle Text::Style(float size) const {
    TextStyle style;
    style.fontSize = size;
    style.color = color;
    style.alignment = alignment;
    style.bold = bold;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.glyphWidth = glyphWidth;
    return style;
}

float Text::preferredWidth() const {
    return Fonts::Measure(text, Style(fontSize), 0).x;
}

float Text::preferredHeight() const {
    // A width of 0 tells the measurer not to wrap, which also covers a rectangle without a
    // positive width.
    const float width = wrap ? transform().size().x : 0;
    return Fonts::Measure(text, Style(fontSize), width > 0 ? width : 0).y;
}

float Text::BestFitSize(Vector2 box) const {
    FitCache& c = fitCache;
    if (c.text == text && c.box == box && c.minSize == minFontSize && c.maxSize == maxFontSize &&
        c.lineSpacing == lineSpacing && c.bold == bold && c.wrap == wrap) {
        return c.size;
    }
    // Fitting only gets harder as the size grows, so search the whole sizes in between. Any size
    // between the bounds may be tried next; the first tries are the largest, then where it scales
    // down to and its neighbour, so a fit mostly measures three sizes, not every halving.
    int lo = static_cast<int>(std::ceil(minFontSize));
    int hi = static_cast<int>(std::floor(maxFontSize));
    int best = lo;
    int next = hi;
    for (int tried = 0; lo <= hi; ++tried) {
        const int size = std::clamp(next, lo, hi);
        const Vector2 need =
            Fonts::Measure(text, Style(static_cast<float>(size)), wrap && box.x > 0 ? box.x : 0);
        const bool fits = need.x <= box.x && need.y <= box.y;
        if (fits) {
            best = size;
            lo = size + 1;
        } else {
            hi = size - 1;
        }
        if (tried == 0 && !fits) {
            float scale = 1;
            if (need.x > box.x && need.x > 0)
                scale = std::min(scale, box.x / need.x);
            if (need.y > box.y && need.y > 0)
                scale = std::min(scale, box.y / need.y);
            next = static_cast<int>(
                std::floor(std::clamp(static_cast<float>(size) * scale, static_cast<float>(lo),
                                      static_cast<float>(std::max(lo, hi)))));
        } else if (tried == 1) {
            next = fits ? lo : hi;
        } else {
            next = lo + (hi - lo) / 2;
        }
    }
    c = {text, box, minFontSize, maxFontSize, lineSpacing, bold, wrap, static_cast<float>(best)};
    return c.size;
}

float Text::DrawnFontSize() const {
    if (!bestFit || maxFontSize < minFontSize)
        return fontSize;
    return BestFitSize(transform().size());
}

void Text::OnDraw(IRenderer& renderer, const WorldPlacement& placement, Color drawColor) {
    if (text.empty())
        return;
    TextStyle style = Style(DrawnFontSize() * placement.scale.y);
    // Shrunk below a pixel, a text would still be drawn a pixel high, as a speck.
    if (style.fontSize < 1)
        return;
    style.color = drawColor;
    renderer.DrawText(text, style, placement.WorldRect());
}

}  // namespace engine
