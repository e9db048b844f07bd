// PNG in and out. Decoding turns the file's top-first rows into a bottom-row-first texture;
// encoding does the reverse. Damaged, truncated or oversized data throws std::runtime_error.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Texture.h"

namespace engine {

class Png {
public:
    // Any PNG colour type is accepted and converted to 8-bit RGBA. The texture comes back applied.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    // An 8-bit RGBA PNG of the texture's pixels as they are now, applied or not.
    static std::vector<uint8_t> Encode(const Texture& texture);
};

}  // namespace engine
