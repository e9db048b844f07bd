// Half a second of a 440 Hz tone, 8 kHz mono Ogg Vorbis, kept beside this header; made with
// `sox -n -r 8000 -c 1 -C -1 tone.ogg synth 0.5 sine 440`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Files.h"

namespace audiotest {

inline std::vector<uint8_t> ToneOgg() {
    auto bytes =
        engine::Files::ReadAllBytes(std::filesystem::path(__FILE__).parent_path() / "tone.ogg");
    EXPECT_TRUE(bytes.has_value()) << "tone.ogg beside " << __FILE__;
    return bytes.value_or(std::vector<uint8_t>{});
}

}  // namespace audiotest
