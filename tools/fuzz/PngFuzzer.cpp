// engine::Png::Decode over any bytes: a texture of the stated size, or std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "engine/Png.h"
#include "tools/fuzz/FuzzLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Quillfen::Fuzz::FuzzLog log;
    try {
        auto texture = engine::Png::Decode(std::span(data, size));
        if (texture->Pixels32().size() !=
            static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height())) {
            std::abort();
        }
    } catch (const std::runtime_error&) {
        // Damaged, truncated or oversized, as documented.
    }
    return 0;
}
