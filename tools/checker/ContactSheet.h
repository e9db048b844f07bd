// Contact sheets of every picture in the compiled catalogue, for review: one image per normal
// floor, each stage's colour picture (on the completion card's colour) beside its solution and
// named in English and by uniqueKey, the first floor's ending with the tutorial's solution; and
// one image per masterpiece, its illustration beside its map with the tile grid drawn over it.
// Pictures are scaled up without smoothing and drawn through the headless host's renderer, so the
// names use the game's own fonts.
#pragma once

#include <filesystem>
#include <vector>

namespace Quillfen::Palomir::Checker {

class ContactSheet {
public:
    // Writes floor-<key>.png for each normal floor and masterpiece-<key>.png for each
    // masterpiece into `folder`, made if missing, and returns the files in that order. Throws
    // std::runtime_error when the catalogue cannot be read, a sheet would be larger than a
    // texture may be, or a file cannot be written. A missing picture is drawn as an empty frame.
    static std::vector<std::filesystem::path> Write(const std::filesystem::path& assetsDir,
                                                    const std::filesystem::path& folder);
};

}  // namespace Quillfen::Palomir::Checker
