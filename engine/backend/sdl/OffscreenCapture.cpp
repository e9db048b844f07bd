#include "engine/backend/sdl/OffscreenCapture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

std::shared_ptr<Texture> OffscreenCapture::Draw(Engine& engine, Vector2Int size,
                                                std::shared_ptr<SdlFonts> fonts) {
    if (size.x < 1 || size.y < 1 || size.x > Texture::MAX_SIZE || size.y > Texture::MAX_SIZE) {
        throw std::invalid_argument("OffscreenCapture: size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, &SDL_DestroyRenderer);
    if (!software)
        throw std::runtime_error(std::string("OffscreenCapture: cannot make the surface: ") +
                                 SDL_GetError());
    SdlRenderer renderer(software.get(), std::move(fonts));
    renderer.Clear(engine.clearColor);
    engine.Draw(renderer);
    return renderer.ReadPixels();
}

}  // namespace engine
