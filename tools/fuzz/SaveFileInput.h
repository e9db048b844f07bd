// The input of a fuzz target for an enciphered save. Mutating the cipher text itself almost never
// deciphers, so only the cipher would be tested; the first byte therefore chooses: odd, and the
// rest is plain text that the game's own cipher enciphers; even, and the rest is the file as it
// stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/storage/EncryptUtils.h"

namespace Quillfen::Fuzz {

class SaveFileInput {
public:
    static constexpr uint8_t PLAIN = 1;
    static constexpr uint8_t AS_IT_STANDS = 0;

    static std::string FileText(const uint8_t* data, size_t size) {
        if (size == 0)
            return "";
        std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
        return (data[0] & 1) ? EncryptUtils::Encrypt(rest) : std::string(rest);
    }
};

}  // namespace Quillfen::Fuzz
