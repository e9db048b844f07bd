#include "engine/ui/Text.h"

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
    const float width = wrap ? transform().size().x : 0;
    return Fonts::Measure(text, Style(fontSize), width > 0 ? width : 0).y;
}

float Text::BestFitSize(Vector2 box) const {
    FitCache& c = fitCache;
    if (c.text == text && c.box == box && c.minSize == minFontSize && c.maxSize == maxFontSize &&
        c.lineSpacing == lineSpacing && c.bold == bold && c.wrap == wrap) {
        return c.size;
    }
    const auto fits = [&](int size) {
        const Vector2 need =
            Fonts::Measure(text, Style(static_cast<float>(size)), wrap && box.x > 0 ? box.x : 0);
        return need.x <= box.x && need.y <= box.y;
    };
    // Fitting only gets harder as the size grows, so search the whole sizes in between.
    int lo = static_cast<int>(std::ceil(minFontSize));
    int hi = static_cast<int>(std::floor(maxFontSize));
    int best = lo;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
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

void Text::OnDraw(IRenderer& renderer, const Rect& worldRect, Color drawColor) {
    if (text.empty())
        return;
    TextStyle style = Style(DrawnFontSize() * transform().lossyScale().y);
    // Shrunk below a pixel, a text would still be drawn a pixel high, as a speck.
    if (style.fontSize < 1)
        return;
    style.color = drawColor;
    renderer.DrawText(text, style, worldRect);
}

}  // namespace engine
