// The save-file cipher: text in, printable text out, and back. The enciphered text is the Base64
// of a fresh random 16-byte initialisation vector followed by the AES-128-CBC (PKCS#7) ciphertext
// of the UTF-8 text, under the key of SaveCipherKey.
#pragma once

#include <string>
#include <string_view>

namespace Quillfen {

class EncryptUtils {
public:
    // Never the same twice for the same text. A null text is enciphered as the empty one.
    static std::string Encrypt(std::string_view text);
    static std::string Encrypt(const char* text);

    // "" for the empty text and for Base64 of fewer than 2 bytes; "" and one information line in
    // the log for a text that is not Base64 (or null). Throws std::runtime_error for a payload too
    // short to hold the vector, a ciphertext of partial blocks, or padding that does not check
    // (a file written under another key, or damaged).
    static std::string Decrypt(std::string_view cipherText);
    static std::string Decrypt(const char* cipherText);
};

}  // namespace Quillfen
