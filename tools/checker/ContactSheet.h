// A contact sheet of every picture in the compiled catalogue, for review: each normal stage and
// masterpiece with its colour picture beside its solution, the tutorial's solution, each scaled
// up without smoothing and named in English (and by uniqueKey) underneath, drawn through the
// headless host's renderer so the names use the game's own fonts.
#pragma once

#include <filesystem>

namespace Quillfen::Palomir::Checker {

class ContactSheet {
public:
    // Throws std::runtime_error when the catalogue cannot be read, the sheet would be larger
    // than a texture may be, or the file cannot be written. A missing picture is drawn as an
    // empty frame.
    static void Write(const std::filesystem::path& assetsDir, const std::filesystem::path& file);
};

}  // namespace Quillfen::Palomir::Checker
