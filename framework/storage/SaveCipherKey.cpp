/*
 * Chooses the save-file key once, from the environment or the default, and hands out a reference
 * to that one string.
 */
#include "framework/storage/SaveCipherKey.h"

#include <cstdlib>

#include "engine/Log.h"

namespace Quillfen {

// Resolve returns the default without passing it through IsValid, so its length is checked at
// compile time.
static_assert(SaveCipherKey::DEFAULT_KEY.size() == SaveCipherKey::KEY_LENGTH);

const std::string& SaveCipherKey::Value() {
    static const std::string key = Resolve();
    return key;
}

std::string SaveCipherKey::Resolve() {
    const char* fromEnvironment = std::getenv(ENVIRONMENT_VARIABLE);
    if (!fromEnvironment)
        return std::string(DEFAULT_KEY);
    if (!IsValid(fromEnvironment)) {
        engine::Log::Warning(std::string(ENVIRONMENT_VARIABLE) +
                             " must be exactly 16 printable ASCII characters; using the default "
                             "save-file key instead");
        return std::string(DEFAULT_KEY);
    }
    return fromEnvironment;
}

bool SaveCipherKey::IsValid(std::string_view key) {
    if (key.size() != KEY_LENGTH)
        return false;
    for (char c : key) {
        // Where char is signed, bytes above 0x7F are negative and fail the first test; where it is
        // unsigned, they fail the second.
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

}  // namespace Quillfen
