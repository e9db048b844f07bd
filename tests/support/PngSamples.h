// PNG files for tests of readers that must refuse them: a well-formed header that claims far
// more pixels than its data holds, at any size, bit depth and colour type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

// A well-formed header claiming 100000 x 100000 pixels, with a tiny image body.
inline const std::vector<uint8_t> HUGE_HEADER = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x01, 0x86, 0xa0, 0x00, 0x01, 0x86, 0xa0, 0x08, 0x06, 0x00, 0x00,
    0x00, 0xa8, 0x52, 0x0b, 0xc8, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7a, 0x5e, 0xab, 0x3f,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The bitwise form of the CRC that PNG chunks carry; slow, but only headers go through it.
inline uint32_t Crc32(const std::vector<uint8_t>& bytes, std::size_t from, std::size_t to) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBigEndian(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// HUGE_HEADER with another size, bit depth and colour type, its header CRC made right again.
inline std::vector<uint8_t> Claiming(uint32_t width, uint32_t height, uint8_t depth,
                                     uint8_t colour) {
    std::vector<uint8_t> bytes = HUGE_HEADER;
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    bytes[24] = depth;
    bytes[25] = colour;
    PutBigEndian(bytes, 29, Crc32(bytes, 12, 29));
    return bytes;
}

}  // namespace testing_support
