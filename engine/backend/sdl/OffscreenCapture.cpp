/*
 * Checks the size, then clears a temporary software target, draws the engine into it and reads the
 * pixels back.
 */
#include "engine/backend/sdl/OffscreenCapture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SoftwareTarget.h"

namespace engine {

std::shared_ptr<Texture> OffscreenCapture::Draw(Engine& engine, Vector2Int size,
                                                std::shared_ptr<SdlFonts> fonts) {
    // Both limits are allowed: 1 and MAX_SIZE pass, 0 and MAX_SIZE + 1 throw before a surface is
    // made.
    if (size.x < 1 || size.y < 1 || size.x > Texture::MAX_SIZE || size.y > Texture::MAX_SIZE) {
        throw std::invalid_argument("OffscreenCapture: size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
    SoftwareTarget target(size, SDL_PIXELFORMAT_ARGB8888, std::move(fonts),
                          "OffscreenCapture: cannot make the surface");
    SdlRenderer& renderer = target.renderer();
    renderer.Clear(engine.clearColor);
    engine.Draw(renderer);
    // Read before returning, as the target is a local and ends with this call.
    return renderer.ReadPixels();
}

}  // namespace engine
