/*
 * Routes text measurement to a measurer held in one slot shared by the whole program, or to plain
 * arithmetic while that slot is empty. Install fills or replaces the slot, and Measure looks at it
 * anew on each call.
 */
#include "engine/Fonts.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::shared_ptr<ITextMeasurer>& Slot() {
    static std::shared_ptr<ITextMeasurer> measurer;
    return measurer;
}

// Counts code points, not bytes, so Korean text is not estimated three times too wide.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

Vector2 Fonts::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (auto* m = Slot().get())
        return m->Measure(text, style, wrapWidth);
    return Estimate(text, style, wrapWidth);
}

Vector2 Fonts::Estimate(std::string_view text, const TextStyle& style, float wrapWidth) {
    const float advance = style.fontSize * 0.6f * style.glyphWidth;
    const float lineHeight = style.fontSize * 1.2f * style.lineSpacing;
    float width = 0;
    int lines = 1;
    size_t start = 0;
    // Runs one step past the last character so that the final line is measured too; an empty text
    // still counts as one line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            float w = static_cast<float>(CodePoints(text.substr(start, i - start))) * advance;
            if (wrapWidth > 0 && w > wrapWidth) {
                // The line itself is already counted, so only the extra ones are added: 250 wide
                // at a wrap of 100 gives ceil(2.5) - 1 = 2.
                lines += static_cast<int>(std::ceil(w / wrapWidth)) - 1;
                w = wrapWidth;
            }
            width = std::max(width, w);
            if (i < text.size())
                ++lines;
            start = i + 1;
        }
    }
    return {width, lines * lineHeight};
}

void Fonts::Install(std::shared_ptr<ITextMeasurer> measurer) {
    Slot() = std::move(measurer);
}
ITextMeasurer* Fonts::Installed() {
    return Slot().get();
}

}  // namespace engine
