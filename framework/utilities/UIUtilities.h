// Screen and interface geometry for code that places things relative to the screen: the screen's
// size in a canvas's units, screen points inside layout rectangles, the 9:16 reference rule and
// letter-by-letter wrapping of labels.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillfen {

class UIUtilities {
public:
    // The reference portrait screen, in pixels.
    static constexpr int BasicScreenWidth = 576;
    static constexpr int BasicScreenHeight = 1024;

    // The screen's size in the units of the nearest canvas at or above `element`. An element
    // outside every canvas measures in pixels.
    static float GetScreenWidth(const engine::RectTransform& element);
    static float GetScreenHeight(const engine::RectTransform& element);
    static float GetScreenWidth(const engine::Canvas& canvas);
    static float GetScreenHeight(const engine::Canvas& canvas);

    // Maps the screen point into `rect` and measures it from the rectangle's lower-left corner
    // (for a centred pivot) into `localPos`; true when it lies inside, edges included. False
    // without touching `localPos` when the rectangle cannot map points (a zero scale).
    static bool IsContainsInRect(engine::Vector2 screenPos, const engine::RectTransform& rect,
                                 engine::Vector2& localPos);

    // 0 (follow the width) on a screen at least as tall as 9:16, else 1 (follow the height).
    static float MatchWidthOrHeight();
    // Shrinks the local x and y scale on a screen narrower than 9:16 so that what was laid out
    // for the reference width still fits; leaves it alone otherwise.
    static void SetResolutionScale(engine::RectTransform& transform);
    // The element's world rectangle from its lower-left to its upper-right corner.
    static engine::Rect GetScreenCoordinates(const engine::RectTransform& element);

    // `str` with line feeds inserted so that each line fits the label's width, breaking between
    // any two characters (code points) rather than at words. Uses the label to measure and leaves
    // its text empty. A character wider than the label on its own gets a line to itself.
    static std::string LetterWrapText(engine::Text& text, const std::string& str);
};

}  // namespace Quillfen
