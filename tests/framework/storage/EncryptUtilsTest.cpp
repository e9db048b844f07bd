/*
 * Checks that text survives enciphering and deciphering, and pins the stored form: Base64 over a
 * 16-byte initialisation vector followed by AES-CBC ciphertext with PKCS#7 padding. Some tests
 * take that form apart or build it by hand with Crypto, so a change that still round-trips but
 * breaks stored data is noticed. The rest fix how bad input ends: payloads under two bytes give
 * empty text silently, text that is not Base64 gives empty text and a log line, and broken
 * payloads throw.
 */
#include "framework/storage/EncryptUtils.h"

#include <gtest/gtest.h>

#include "engine/Crypto.h"
#include "framework/storage/SaveCipherKey.h"
#include "tests/support/LogCapture.h"

namespace Quillfen {
namespace {

using engine::Crypto;
using engine::LogLevel;
using testing_support::LogCapture;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
std::vector<uint8_t> Key() {
    return Bytes(SaveCipherKey::Value());
}
// Only for text known to be valid Base64, since value() throws when there is no result.
std::vector<uint8_t> Payload(const std::string& text) {
    return Crypto::Base64Decode(text).value();
}

// Whether the last block of an enciphered text deciphers to valid PKCS#7 padding. Deciphering
// that block followed by X = E(block ^ 16 x 0x10) yields the raw last block and then a whole
// block of padding, which the cipher strips; so the raw bytes can be checked here.
bool PaddingChecks(const std::string& text) {
    auto payload = Payload(text);
    // Needs at least 32 bytes of payload. When there is a single block of ciphertext, the block
    // before it is the initialisation vector.
    std::vector<uint8_t> previous(payload.end() - 32, payload.end() - 16);
    std::vector<uint8_t> last(payload.end() - 16, payload.end());
    // The last block serves as the vector here, so the first output block is the X described
    // above. The cipher also adds a padding block of its own, which is why only the first 16 bytes
    // are used.
    auto x = Crypto::AesCbcEncrypt(Key(), last, std::vector<uint8_t>(16, 0x10));
    std::vector<uint8_t> probe = last;
    probe.insert(probe.end(), x.begin(), x.begin() + 16);
    auto raw = Crypto::AesCbcDecrypt(Key(), previous, probe);
    uint8_t n = raw.at(15);
    // Besides rejecting bad padding, this keeps raw.end() - n inside the vector below.
    if (n < 1 || n > 16)
        return false;
    return std::all_of(raw.end() - n, raw.end(), [n](uint8_t b) { return b == n; });
}

// Padding always adds at least one byte, so empty text still fills a block: 16 bytes of vector
// plus 16 of ciphertext make 32, and Base64 turns 32 bytes into 44 characters. A null pointer is
// treated as empty text.
TEST(EncryptUtils, EmptyTextGivesFortyFourCharactersAndComesBack) {
    std::string cipher = EncryptUtils::Encrypt("");
    EXPECT_EQ(cipher.size(), 44u);
    EXPECT_EQ(Payload(cipher).size(), 32u);
    EXPECT_EQ(EncryptUtils::Decrypt(cipher), "");
    EXPECT_EQ(EncryptUtils::Decrypt(EncryptUtils::Encrypt(nullptr)), "");
}

// The payload is 16 bytes of vector plus the text rounded up to the next whole block, with a full
// extra block when it already fits. So 16 bytes of text give 16 + 32 = 48, while 15 give 32. The
// Korean text counts as 9 bytes, not 3 characters.
TEST(EncryptUtils, LengthFollowsTheWholeBlocksOfTheUtf8Text) {
    struct Case {
        std::string text;
        std::size_t payload, characters;
    };
    for (const Case& c : {Case{"0123456789abcdef", 48, 64}, Case{"fifteen bytes..", 32, 44},
                          Case{"한국어", 32, 44}, Case{std::string(32, 'z'), 64, 88}}) {
        SCOPED_TRACE(c.text);
        std::string cipher = EncryptUtils::Encrypt(c.text);
        EXPECT_EQ(Payload(cipher).size(), c.payload);
        EXPECT_EQ(cipher.size(), c.characters);
    }
}

// The text with a NUL is built with an explicit length of 10, because a plain C string would end
// at the NUL and the case would test nothing.
TEST(EncryptUtils, TextOfEveryKindComesBackUnchanged) {
    const std::string texts[] = {
        "{\"version\":\"1.0.1\",\"backgroundTextureIndex\":0}",
        "퍼즐을 풀어 보세요",
        "パズルを解いてください",
        "first line\nsecond line\r\nthird\n",
        std::string("nul\0inside", 10),
        std::string(5000, 'x'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string cipher = EncryptUtils::Encrypt(text);
        EXPECT_EQ(cipher.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(EncryptUtils::Decrypt(cipher), text);
    }
}

// Comparing only the first 16 bytes shows that the vector itself differs, and not just the
// ciphertext after it.
TEST(EncryptUtils, EveryCallDrawsAFreshInitialisationVector) {
    std::string a = EncryptUtils::Encrypt("same");
    std::string b = EncryptUtils::Encrypt("same");
    EXPECT_NE(a, b);
    auto pa = Payload(a), pb = Payload(b);
    EXPECT_FALSE(std::equal(pa.begin(), pa.begin() + 16, pb.begin()));
    EXPECT_EQ(EncryptUtils::Decrypt(a), "same");
    EXPECT_EQ(EncryptUtils::Decrypt(b), "same");
}

TEST(EncryptUtils, PayloadIsTheVectorThenTheCiphertext) {
    auto payload = Payload(EncryptUtils::Encrypt("layout"));
    std::vector<uint8_t> iv(payload.begin(), payload.begin() + 16);
    std::vector<uint8_t> cipher(payload.begin() + 16, payload.end());
    EXPECT_EQ(Crypto::AesCbcDecrypt(Key(), iv, cipher), Bytes("layout"));

    // And the other way: a payload laid out by hand deciphers.
    std::vector<uint8_t> ownIv(16, 0x5a);
    std::vector<uint8_t> made = ownIv;
    auto encrypted = Crypto::AesCbcEncrypt(Key(), ownIv, Bytes("by hand"));
    made.insert(made.end(), encrypted.begin(), encrypted.end());
    EXPECT_EQ(EncryptUtils::Decrypt(Crypto::Base64Encode(made)), "by hand");
}

// "AA==" decodes to a single byte. From two bytes on, a short payload throws instead.
TEST(EncryptUtils, EmptyOrOneByteGivesNothingAndLogsNothing) {
    LogCapture log;
    EXPECT_EQ(EncryptUtils::Decrypt(""), "");
    EXPECT_EQ(EncryptUtils::Decrypt("AA=="), "");
    EXPECT_TRUE(log.lines.empty());
}

// "QUJD" alone would be valid, so the trailing line break is what gets it refused; "QUJDRA" lacks
// its padding characters. Null is logged here, unlike empty text.
TEST(EncryptUtils, TextThatIsNotBase64GivesNothingAndOneInformationLine) {
    for (const char* text : std::initializer_list<const char*>{"abc*", "not base64 at all",
                                                               "QUJD\n", "QUJDRA", nullptr}) {
        SCOPED_TRACE(text ? text : "null");
        LogCapture log;
        EXPECT_EQ(EncryptUtils::Decrypt(text), "");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    }
}

TEST(EncryptUtils, PayloadTooShortOrOfPartialBlocksThrows) {
    // Sizes below 16 cannot hold the vector, 16 leaves no ciphertext after it, and the others
    // leave a partial block.
    for (std::size_t size : {2u, 8u, 15u, 16u, 17u, 31u, 33u}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        std::string text = Crypto::Base64Encode(std::vector<uint8_t>(size, 7));
        EXPECT_THROW(EncryptUtils::Decrypt(text), std::runtime_error);
    }
    // Filling in the padding character of a 44-character text adds a byte: 17 bytes of ciphertext.
    std::string cipher = EncryptUtils::Encrypt("");
    ASSERT_EQ(cipher.back(), '=');
    cipher.back() = 'A';
    EXPECT_THROW(EncryptUtils::Decrypt(cipher), std::runtime_error);
}

// Sixteen bytes of text give a 48-byte payload and 64 characters with no "=", so the last
// character carries real bits of the last ciphertext byte. Changing it garbles the final block,
// which holds nothing but padding.
TEST(EncryptUtils, ChangedLastCharacterThatBreaksThePaddingThrows) {
    const std::string text = "0123456789abcdef";
    std::string cipher = EncryptUtils::Encrypt(text);
    ASSERT_NE(cipher.back(), '=');
    ASSERT_TRUE(PaddingChecks(cipher));
    int broken = 0;
    for (char c :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
        if (c == cipher.back())
            continue;
        std::string changed = cipher;
        changed.back() = c;
        SCOPED_TRACE(changed);
        // The vector is new on every run, so which characters happen to leave valid padding
        // varies. PaddingChecks predicts the outcome for each one.
        if (PaddingChecks(changed)) {
            // Rarely the garbage happens to end like padding; it still is not the text.
            EXPECT_NE(EncryptUtils::Decrypt(changed), text);
        } else {
            ++broken;
            EXPECT_THROW(EncryptUtils::Decrypt(changed), std::runtime_error);
        }
    }
    // Makes sure that the throwing branch was really taken.
    EXPECT_GT(broken, 0);
}

// The other key is also 16 bytes long, so it is a usable key and the failure comes from
// deciphering. The fixed vector keeps the payload the same on every run.
TEST(EncryptUtils, TextFromAnotherKeyThrows) {
    std::vector<uint8_t> iv(16, 1);
    std::vector<uint8_t> payload = iv;
    auto cipher =
        Crypto::AesCbcEncrypt(Bytes("another key 1234"), iv, Bytes("{\"version\":\"1.0.1\"}"));
    payload.insert(payload.end(), cipher.begin(), cipher.end());
    EXPECT_THROW(EncryptUtils::Decrypt(Crypto::Base64Encode(payload)), std::runtime_error);
}

}  // namespace
}  // namespace Quillfen
