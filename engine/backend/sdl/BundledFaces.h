// The faces that come with the game's assets, in FOLDER under the asset root: DejaVu Sans for
// Latin text and Nanum Gothic for Korean, each with its bold weight, cut down at build time to the
// characters the game can show. The web build draws with these, as a page has no fonts of the
// system to offer; a lookup may run on any thread.
#pragma once

#include <filesystem>

#include "engine/backend/sdl/FaceLookup.h"

namespace engine {

class BundledFaces {
public:
    static constexpr const char* FOLDER = "Fonts";

    // The faces of `folder` that are there, in the order they are tried. A face without its bold
    // file is emboldened; a missing regular file is an error in the messages.
    static FoundFaces Find(const std::filesystem::path& folder);
};

}  // namespace engine
