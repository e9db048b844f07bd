// What the interface draws through. Rectangles are in screen pixels with the origin at the lower
// left; a backend flips them to its own convention. Backends upload a texture again only when
// its version has changed since the last upload.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

class Texture;
class Sprite;
struct WorldPlacement;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float fontSize = 24;  // pixels on screen
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;  // wrap at word boundaries to the box width
    float lineSpacing = 1;
    // Each glyph's width as a share of the face's own, its height kept: below 1 the text is
    // condensed, as a narrow cut of the face would draw it.
    float glyphWidth = 1;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual Vector2Int OutputSize() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& dst, Color color) = 0;
    // Draws the texels `src` (lower-left origin) of the texture stretched over `dst`, tinted.
    virtual void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                             Color tint) = 0;
    // Draws UTF-8 text laid out inside `box`.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& box) = 0;
    // Where DrawText would put the pixels of that text: its rendered size, placed in `box` by
    // the alignment, which may reach out of the box.
    virtual Rect TextBounds(std::string_view text, const TextStyle& style, const Rect& box) = 0;
    // Clips drawing to the intersection of every pushed rectangle.
    virtual void PushClip(const Rect& clip) = 0;
    virtual void PopClip() = 0;
    virtual void Present() = 0;
};

// Handed down the tree while drawing, so groups can fade everything below them and each object
// is placed from its parent rather than from the root.
struct DrawContext {
    IRenderer& renderer;
    float alpha = 1;
    // Of the object whose components are drawing; set by the engine's walk.
    const WorldPlacement* placement = nullptr;
};

}  // namespace engine
