/*
 * Turns a fixed table of font file names into the faces SdlFonts tries, by looking for the files
 * in one folder. Problems travel back as messages beside the faces, so the caller does the
 * logging.
 */
#include "engine/backend/sdl/BundledFaces.h"

#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

struct BundledFace {
    const char* role;
    const char* regular;
    const char* bold;
};

// Table order is the order of lookup, so a character both fonts have is drawn from DejaVu Sans.
constexpr BundledFace FACES[] = {
    {"Latin", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"Korean", "NanumGothic.ttf", "NanumGothicBold.ttf"},
};

bool IsFile(const std::filesystem::path& path) {
    // With an error_code, a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FoundFaces BundledFaces::Find(const std::filesystem::path& folder) {
    FoundFaces found;
    for (const BundledFace& face : FACES) {
        const auto regular = folder / face.regular;
        if (!IsFile(regular)) {
            found.messages.emplace_back(LogLevel::Error, std::string("SdlFonts: no ") + face.role +
                                                             " face: " + regular.string() +
                                                             " is missing");
            continue;
        }
        FontFace loaded;
        loaded.regular.path = regular.string();
        const auto bold = folder / face.bold;
        if (IsFile(bold)) {
            loaded.bold.path = bold.string();
        } else {
            // The regular file stands in, so bold.path is never left empty.
            loaded.bold.path = loaded.regular.path;
            loaded.bold.synthesizeBold = true;
        }
        found.faces.push_back(std::move(loaded));
    }
    // With both regular files missing, this is the third message, after one per face.
    if (found.faces.empty()) {
        found.messages.emplace_back(LogLevel::Error,
                                    "SdlFonts: no font in " + folder.string() +
                                        "; text keeps its estimated size and is not drawn");
    }
    return found;
}

}  // namespace engine
