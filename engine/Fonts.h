// Text measurement with the real fonts, available with or without a window. The backend installs
// the implementation; without one (bare unit tests) a simple fixed-advance estimate is used.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The size the text needs at this style; with `wrapWidth` > 0 it wraps to that width.
    virtual Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
};

class Fonts {
public:
    static Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    // A fixed advance per code point and line height per line, for when no font is at hand.
    static Vector2 Estimate(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    static void Install(std::shared_ptr<ITextMeasurer> measurer);
    static ITextMeasurer* Installed();
};

}  // namespace engine
