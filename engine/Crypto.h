// The cipher pieces that save files need: AES-128-CBC with PKCS#7 padding, strict Base64
// (RFC 4648 standard alphabet, '=' padding, nothing else) and random bytes from the operating
// system's strong source.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Crypto {
public:
    static constexpr std::size_t AES_KEY_SIZE = 16;
    static constexpr std::size_t AES_BLOCK_SIZE = 16;

    // Key and iv must be 16 bytes each (std::invalid_argument otherwise). The result is always a
    // whole number of blocks, with at least one byte of padding.
    static std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> plain);
    // Throws std::runtime_error for a ciphertext that is empty, not whole blocks, or whose
    // padding does not check (a wrong key usually shows as the latter).
    static std::vector<uint8_t> AesCbcDecrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> cipher);

    static std::string Base64Encode(std::span<const uint8_t> bytes);
    // Empty for anything that Base64Encode could not have produced: a length that is not a
    // multiple of four, a character outside the alphabet, '=' anywhere but the last one or two
    // places, or padding bits that are not zero.
    static std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

    // Throws std::runtime_error if the random source fails.
    static std::vector<uint8_t> RandomBytes(std::size_t count);
};

}  // namespace engine
