#include "engine/backend/web/CanvasPresenter.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

extern "C" {
// WebHost.js: copies the rectangles (all of the surface for a count below 0) onto the canvas.
void palomir_web_present(const void* pixels, int width, int height, const int* rects, int count);
}

namespace engine {

CanvasPresenter::CanvasPresenter(IRenderer& target_, SDL_Surface* surface_)
    : target(target_), surface(surface_) {}

void CanvasPresenter::Clear(Color color) {
    if (depth == 0)
        whole = true;
    target.Clear(color);
}

void CanvasPresenter::PushClip(const Rect& clip) {
    if (depth++ == 0 && !whole) {
        // Outward to whole pixels: copying a little more than was drawn is harmless.
        const int left = std::max(0, static_cast<int>(std::floor(clip.xMin())));
        const int right = std::min(surface->w, static_cast<int>(std::ceil(clip.xMax())));
        const int bottom = std::max(0, static_cast<int>(std::floor(clip.yMin())));
        const int top = std::min(surface->h, static_cast<int>(std::ceil(clip.yMax())));
        if (right > left && top > bottom)
            changed.insert(changed.end(), {left, surface->h - top, right - left, top - bottom});
    }
    target.PushClip(clip);
}

void CanvasPresenter::PopClip() {
    depth = std::max(0, depth - 1);
    target.PopClip();
}

void CanvasPresenter::Present() {
    target.Present();
    if (whole || !changed.empty()) {
        palomir_web_present(surface->pixels, surface->w, surface->h, changed.data(),
                            whole ? -1 : static_cast<int>(changed.size() / 4));
    }
    changed.clear();
    whole = false;
}

}  // namespace engine
