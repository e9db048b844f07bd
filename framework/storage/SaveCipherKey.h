// The key of the save-file cipher: a game setting with a default, which the environment variable
// PALOMIR_CIPHER_KEY can replace (16 printable ASCII characters, else a warning and the default).
// Files written under one key read back only under the same key, so an installation keeps its key.
#pragma once

#include <string>
#include <string_view>

namespace Quillfen {

class SaveCipherKey {
public:
    static constexpr std::string_view DEFAULT_KEY = "Palomir-Quillfen";
    static constexpr const char* ENVIRONMENT_VARIABLE = "PALOMIR_CIPHER_KEY";
    static constexpr std::size_t KEY_LENGTH = 16;

    // The key in force: resolved from the environment on first use, then fixed for the run.
    static const std::string& Value();
    // Reads the environment now; Value() keeps the first answer.
    static std::string Resolve();
    static bool IsValid(std::string_view key);
};

}  // namespace Quillfen
