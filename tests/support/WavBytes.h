// Builds the bytes of a small 16-bit PCM WAV file of silence, so audio tests can make clips of
// any length without files on disk.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testing_support {

inline std::vector<uint8_t> WavBytes(double seconds, int frequency = 8000, int channels = 1) {
    const uint32_t blockAlign = 2 * static_cast<uint32_t>(channels);
    const uint32_t dataSize = static_cast<uint32_t>(seconds * frequency) * blockAlign;
    std::vector<uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint32_t>(channels));
    u32(static_cast<uint32_t>(frequency));
    u32(static_cast<uint32_t>(frequency) * blockAlign);
    u16(blockAlign);
    u16(16);
    text("data");
    u32(dataSize);
    b.resize(b.size() + dataSize, 0);
    return b;
}

// A clip of silence of this length, named `name`.
inline std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, double seconds) {
    return engine::AudioClip::FromBytes(name, WavBytes(seconds));
}

}  // namespace testing_support
