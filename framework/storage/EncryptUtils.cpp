/*
 * Turns save text into Base64 and back. Encrypt puts the vector in front of the ciphertext and
 * Decrypt cuts the payload at the same place, so the two must change together. Both take the key
 * from SaveCipherKey::Value(), which stays the same for the run.
 */
#include "framework/storage/EncryptUtils.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/Crypto.h"
#include "engine/Log.h"
#include "framework/storage/SaveCipherKey.h"

namespace Quillfen {

namespace {

// The span is a view, not a copy, so the text must outlive it. The key does, because Value()
// returns a reference to a static string.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string EncryptUtils::Encrypt(std::string_view text) {
    auto key = Bytes(SaveCipherKey::Value());
    std::vector<uint8_t> payload = engine::Crypto::RandomBytes(engine::Crypto::AES_BLOCK_SIZE);
    std::vector<uint8_t> cipher = engine::Crypto::AesCbcEncrypt(key, payload, Bytes(text));
    // Decrypt needs this vector to undo the first block. A text of 5 bytes gives 16 + 16 = 32
    // bytes, or 44 Base64 characters; one of 16 bytes gains a whole padding block, so 16 + 32 = 48
    // bytes, or 64 characters.
    payload.insert(payload.end(), cipher.begin(), cipher.end());
    return engine::Crypto::Base64Encode(payload);
}

std::string EncryptUtils::Encrypt(const char* text) {
    return Encrypt(text ? std::string_view(text) : std::string_view());
}

std::string EncryptUtils::Decrypt(std::string_view cipherText) {
    auto decoded = engine::Crypto::Base64Decode(cipherText);
    if (!decoded) {
        engine::Log::Info("EncryptUtils.Decrypt: the text is not valid Base64 (" +
                          std::to_string(cipherText.size()) + " characters)");
        return "";
    }
    const std::vector<uint8_t>& payload = *decoded;
    // Payloads of 0 or 1 byte give "", 2 to 15 bytes throw below, and 16 or more are split.
    if (payload.size() < 2)
        return "";
    if (payload.size() < engine::Crypto::AES_BLOCK_SIZE) {
        throw std::runtime_error("EncryptUtils.Decrypt: a payload of " +
                                 std::to_string(payload.size()) +
                                 " bytes has no room for the 16-byte initialisation vector");
    }
    auto iv = std::span(payload).first(engine::Crypto::AES_BLOCK_SIZE);
    auto cipher = std::span(payload).subspan(engine::Crypto::AES_BLOCK_SIZE);
    std::vector<uint8_t> plain =
        engine::Crypto::AesCbcDecrypt(Bytes(SaveCipherKey::Value()), iv, cipher);
    return std::string(plain.begin(), plain.end());
}

std::string EncryptUtils::Decrypt(const char* cipherText) {
    if (!cipherText) {
        engine::Log::Info("EncryptUtils.Decrypt: no text (null) to decipher");
        return "";
    }
    return Decrypt(std::string_view(cipherText));
}

}  // namespace Quillfen
