/*
 * Encrypts and decrypts with AES-128 in CBC mode, converts bytes to and from Base64, and draws
 * random bytes. The two AES methods check sizes and then share RunCipher, which makes a new
 * context for each call, so no cipher state passes from one call to the next. The Base64 pair
 * shares one alphabet and doesn't use OpenSSL. Wrong arguments raise invalid_argument, bad
 * ciphertext and OpenSSL failures raise runtime_error, and text that isn't valid Base64 gives an
 * empty optional.
 */
#include "engine/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts ALPHABET at compile time. The -1 marks each byte outside it, "=" included, so padding in
// the wrong place is refused like any other stray character.
constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    }
    return table;
}
constexpr auto DECODE = DecodeTable();

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// OpenSSL sets itself up on first use. By default that reads the system's configuration and
// fills its tables of every cipher and digest by name: 1.3 ms before the first frame, against
// 0.6 ms without, for one cipher that is asked for by its function. The first call decides.
void StartOpenSsl() {
    // The static's initialiser runs once, even when threads arrive together. Code here must call
    // this before its first use of OpenSSL, or the library would set itself up with its defaults.
    [[maybe_unused]] static const bool started =
        OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS |
                                OPENSSL_INIT_NO_ADD_ALL_DIGESTS,
                            nullptr) == 1;
}

[[noreturn]] void ThrowOpenSsl(const std::string& what) {
    // Takes the oldest error in the thread's queue and drops the rest, so that a later failure
    // doesn't report a leftover. There may be no code, or no text for it.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char* reason = code ? ERR_reason_error_string(code) : nullptr;
    std::string detail = reason ? reason : "no detail from OpenSSL";
    throw std::runtime_error(what + " (" + detail + ")");
}

// OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter span would be read past
// its end.
void CheckKeyAndIv(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != Crypto::AES_KEY_SIZE || iv.size() != Crypto::AES_BLOCK_SIZE) {
        throw std::invalid_argument("AES: key and iv must be 16 bytes, got " +
                                    std::to_string(key.size()) + " and " +
                                    std::to_string(iv.size()));
    }
}

std::vector<uint8_t> RunCipher(bool encrypt, std::span<const uint8_t> key,
                               std::span<const uint8_t> iv, std::span<const uint8_t> input) {
    // OpenSSL counts in int. One block of room keeps the written total, which can be a block
    // longer than the input, within its range.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Crypto::AES_BLOCK_SIZE) {
        throw std::invalid_argument("AES: input too large");
    }
    StartOpenSsl();
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        ThrowOpenSsl("AES: cannot create a cipher context");
    // Padding is on by default: PKCS#7 on the way in, checked and removed on the way out.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        ThrowOpenSsl("AES: cannot set up the cipher");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough. Encrypting 20 bytes, the update
    // writes 16 and the final step 16, and the 36-byte buffer is cut to 32. Decrypting those 32,
    // the update holds back the last block until the final step has checked its padding: 16 + 4 =
    // 20.
    std::vector<uint8_t> output(input.size() + Crypto::AES_BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        ThrowOpenSsl(encrypt ? "AES: encryption failed" : "AES: decryption failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1) {
        ThrowOpenSsl(encrypt ? "AES: encryption failed" : "AES: bad padding after decryption");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::vector<uint8_t> Crypto::AesCbcEncrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plain) {
    CheckKeyAndIv(key, iv);
    return RunCipher(true, key, iv, plain);
}

std::vector<uint8_t> Crypto::AesCbcDecrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> cipher) {
    CheckKeyAndIv(key, iv);
    // Padding makes even an empty plaintext a whole block, so no encryption gives an empty
    // ciphertext.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0) {
        throw std::runtime_error("AES: ciphertext of " + std::to_string(cipher.size()) +
                                 " bytes is not a whole number of 16-byte blocks");
    }
    return RunCipher(false, key, iv, cipher);
}

std::string Crypto::Base64Encode(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += ALPHABET[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second ending in four zero bits: "M" (0x4D) gives 19 and
    // 16, so "TQ==". Two bytes fill three characters: "Ma" gives "TWE=".
    if (rest == 1) {
        uint32_t group = bytes[i] << 16;
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::size_t dataChars = lastGroup ? 4 - padding : 4;
        uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int value = 0;
            if (k < dataChars) {
                value = DECODE[static_cast<uint8_t>(text[i + k])];
                if (value < 0)
                    return std::nullopt;
            }
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        // Two data characters carry one byte, three carry two and four carry three, the first byte
        // in the group's top bits. "TQ==" makes the group 0x4D0000 and passes the check below;
        // "TR==" makes 0x4D1000, with a bit set in the low 16, and is refused.
        if (dataChars >= 3)
            bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (dataChars == 4)
            bytes.push_back(static_cast<uint8_t>(group));
        // Bits that the padding leaves unused must be zero, or two texts would mean one payload.
        if ((dataChars == 2 && (group & 0xFFFF) != 0) || (dataChars == 3 && (group & 0xFF) != 0)) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::vector<uint8_t> Crypto::RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX)) {
        throw std::invalid_argument("RandomBytes: too many bytes asked for");
    }
    StartOpenSsl();
    std::vector<uint8_t> bytes(count);
    // A count of 0 gives an empty result without asking the source. A failure throws, so a caller
    // doesn't go on with the zeros that the vector starts with.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        ThrowOpenSsl("RandomBytes: the random source failed");
    }
    return bytes;
}

}  // namespace engine
