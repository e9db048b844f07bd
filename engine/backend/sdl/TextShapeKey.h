// The key under which the SDL backend caches what a text becomes: the text, then the bytes of
// every style value that changes its shape (size, boldness, line spacing, glyph width), of the
// wrap width and of the column it is aligned to. It is written into `key`, which keeps its
// storage, so that looking a text up allocates nothing once the key has grown.
#pragma once

#include <string>
#include <string_view>

#include "engine/Renderer.h"

namespace engine {

void TextShapeKey(std::string& key, std::string_view text, const TextStyle& style, float wrapWidth,
                  int column);

}  // namespace engine
