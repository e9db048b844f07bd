// Puts the frames a software surface holds onto the page's canvas, copying only what changed:
// the rectangles a frame was repainted in (the clips FrameRecorder draws a part of the frame
// through), or the whole surface after a frame drawn whole. It stands between the recorder and
// the renderer that draws into the surface, passing every call on and noting where drawing went.
// The surface must be RGBA32, which the canvas takes as it is.
#pragma once

#include <vector>

#include "engine/Renderer.h"

struct SDL_Surface;

namespace engine {

class CanvasPresenter final : public IRenderer {
public:
    // `target` draws into `surface`; both must outlive this.
    CanvasPresenter(IRenderer& target, SDL_Surface* surface);

    // The canvas lost its picture (it was resized): the next Present copies everything.
    void Invalidate() { whole = true; }

    Vector2Int OutputSize() const override { return target.OutputSize(); }
    void Clear(Color color) override;
    void FillRect(const Rect& dst, Color color) override { target.FillRect(dst, color); }
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                     Color tint) override {
        target.DrawTexture(texture, src, dst, tint);
    }
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box) override {
        target.DrawText(text, style, box);
    }
    Rect TextBounds(std::string_view text, const TextStyle& style, const Rect& box) override {
        return target.TextBounds(text, style, box);
    }
    void PushClip(const Rect& clip) override;
    void PopClip() override;
    void Present() override;

private:
    IRenderer& target;
    SDL_Surface* surface;
    // Rectangles in surface pixels from the top left, four numbers each, for the page.
    std::vector<int> changed;
    int depth = 0;
    bool whole = true;
};

}  // namespace engine
