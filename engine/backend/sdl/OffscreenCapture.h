// Draws the engine's loaded scenes, as they are at the call, on a software surface of their own
// and returns the picture. The screen the host shows is left alone, so a capture in the middle
// of a frame neither shows early nor leaves anything under that frame's own drawing.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

class SdlFonts;

class OffscreenCapture {
public:
    // `size` in pixels; text through `fonts`, or none when it is null. Throws
    // std::invalid_argument for a size outside 1..Texture::MAX_SIZE and std::runtime_error
    // when SDL cannot make the surface.
    static std::shared_ptr<Texture> Draw(Engine& engine, Vector2Int size,
                                         std::shared_ptr<SdlFonts> fonts);
};

}  // namespace engine
