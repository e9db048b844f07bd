// What SdlFonts draws with: the faces a lookup finds, in the order they are tried glyph by
// glyph, and what the lookup has to say, which the thread that takes the result logs (a lookup
// may run on a worker, and the log never hears from one).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

struct FontFile {
    std::string path;
    int index = 0;
    // The file has no bold weight of its own: SDL_ttf emboldens the regular one.
    bool synthesizeBold = false;
};

struct FontFace {
    FontFile regular;
    FontFile bold;
};

struct FoundFaces {
    std::vector<FontFace> faces;
    std::vector<std::pair<LogLevel, std::string>> messages;
};

using FaceLookup = std::function<FoundFaces()>;

}  // namespace engine
