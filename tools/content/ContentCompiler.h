// Compiles the game's content sources (content/) into the assets the game loads (NormalMap/,
// Masterpiece/, HowTo/, Background/, catalogue.json, strings.json). Every input is checked first;
// when any check fails nothing is written, so a bad source can never leave half-built assets
// behind. docs/content.md describes the sources and the compiled forms.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillfen::Palomir::Content {

class ContentCompiler {
public:
    struct Result {
        // "<file>:<line>: <message>" each; the build fails when there is any.
        std::vector<std::string> errors;
        // Faults that the game survives (a stage without a name, a picture no floor lists).
        std::vector<std::string> warnings;
        int filesWritten = 0;
    };

    // Never throws: bad content and an assets folder that cannot be written are both errors.
    static Result Compile(const std::filesystem::path& contentDir,
                          const std::filesystem::path& assetsDir);
};

}  // namespace Quillfen::Palomir::Content
