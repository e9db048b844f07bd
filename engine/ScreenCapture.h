// Reading what the screen shows, for in-game screenshots. The host that owns the renderer
// installs the capture while it runs; without one there is nothing to read.
#pragma once

#include <functional>
#include <memory>

#include "engine/Texture.h"

namespace engine {

class ScreenCapture {
public:
    // Draws the loaded scenes as they are now and returns the picture, applied, bottom row first.
    using Capturer = std::function<std::shared_ptr<Texture>()>;

    // An empty function removes the capture.
    static void Install(Capturer capturer);
    // The screen now, or nullptr when no host has installed a capture.
    static std::shared_ptr<Texture> Capture();
};

}  // namespace engine
