// The faces of the desktop, found through fontconfig: a Latin face first, then a Korean face and
// a Japanese one where installed. fontconfig is loaded by the first lookup and kept for the run;
// a lookup may run on any thread.
#pragma once

#include "engine/backend/sdl/FaceLookup.h"

namespace engine {

class FontconfigFaces {
public:
    static FoundFaces Find();
};

}  // namespace engine
