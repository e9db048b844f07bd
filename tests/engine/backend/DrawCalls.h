// A component that draws whatever a test gives it, so backend tests can put known rectangles,
// textures and texts on screen through the engine's own drawing walk.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Renderer.h"

namespace testing_support {

class DrawCalls final : public engine::Component {
public:
    std::function<void(engine::IRenderer&)> draw;

private:
    void Draw(engine::DrawContext& ctx) override {
        if (draw)
            draw(ctx.renderer);
    }
};

}  // namespace testing_support
