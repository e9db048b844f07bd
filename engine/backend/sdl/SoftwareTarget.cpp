/*
 * Stacks a surface, SDL's software renderer on it and an SdlRenderer over that, each needing the
 * one before, and takes them down in reverse.
 */
#include "engine/backend/sdl/SoftwareTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

SoftwareTarget::SoftwareTarget(Vector2Int size, uint32_t pixelFormat,
                               std::shared_ptr<SdlFonts> fonts, const std::string& what)
    : pixels(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, pixelFormat)),
      software(pixels != nullptr ? SDL_CreateSoftwareRenderer(pixels) : nullptr) {
    if (software == nullptr) {
        // Copied before the cleanup, as later SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        // The destructor does not run when a constructor throws, so the surface is freed here.
        if (pixels != nullptr)
            SDL_FreeSurface(pixels);
        throw std::runtime_error(what + ": " + reason);
    }
    sdlRenderer = std::make_unique<SdlRenderer>(software, std::move(fonts));
}

SoftwareTarget::~SoftwareTarget() {
    sdlRenderer.reset();
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(pixels);
}

}  // namespace engine
