// A picture drawn off screen: a surface of one size and pixel format with SDL's software renderer
// on it, and the SdlRenderer that draws the engine's frames into it. The headless host's screen,
// the browser's canvas and the in-game screen capture each draw into one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlFonts;
class SdlRenderer;

class SoftwareTarget {
public:
    // `pixelFormat` is one of SDL's; text is drawn through `fonts`, none when it is null. Throws
    // std::runtime_error, its message `what` and SDL's reason, when SDL cannot make the surface
    // or its renderer.
    SoftwareTarget(Vector2Int size, uint32_t pixelFormat, std::shared_ptr<SdlFonts> fonts,
                   const std::string& what);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SdlRenderer& renderer() { return *sdlRenderer; }
    SDL_Surface* surface() const { return pixels; }

private:
    SDL_Surface* pixels = nullptr;
    SDL_Renderer* software = nullptr;
    std::unique_ptr<SdlRenderer> sdlRenderer;
};

}  // namespace engine
