// EncryptUtils::Decrypt over any text: it gives text or throws std::runtime_error, nothing else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/storage/EncryptUtils.h"
#include "tools/fuzz/FuzzLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Quillfen::Fuzz::FuzzLog log;
    try {
        Quillfen::EncryptUtils::Decrypt(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // A damaged file or another key, as documented; the callers treat it as damage.
    }
    return 0;
}
