/*
 * Checks AES-CBC with padding, Base64 and the random source. AES and Base64 are each held against
 * known results first and then against their own inverse, since a round trip alone would also pass
 * if both directions shared a mistake. The two report bad input differently: AES throws, with
 * separate types for bad arguments and bad data, while Base64Decode returns an empty optional.
 */
#include "engine/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. A single digit left at the end is
// dropped without notice, so keep the literals even.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

const std::vector<uint8_t> KEY = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const std::vector<uint8_t> IV = Hex("000102030405060708090a0b0c0d0e0f");

TEST(Crypto, AesMatchesThePublishedCbcExample) {
    // The first block of the CBC-AES128 example of NIST SP 800-38A (F.2.1); our padding block
    // follows it.
    auto cipher = Crypto::AesCbcEncrypt(KEY, IV, Hex("6bc1bee22e409f96e93d7e117393172a"));
    // The input fills one block exactly, and padding then adds a whole second one: 16 + 16.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16),
              Hex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(Crypto, AesRoundTripAddsOneToSixteenBytesOfPadding) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        std::vector<uint8_t> plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 37);
        auto cipher = Crypto::AesCbcEncrypt(KEY, IV, plain);
        // Padding is never empty: 15 bytes give 16, but 16 give (16 / 16 + 1) * 16 = 32. Without
        // that extra block, a plain text ending in bytes that look like padding could not be told
        // from a padded one.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Crypto::AesCbcDecrypt(KEY, IV, cipher), plain);
    }
}

TEST(Crypto, AesDecryptRefusesWhatItCannotHaveMade) {
    auto cipher = Crypto::AesCbcEncrypt(KEY, IV, Bytes("a save file"));
    auto otherKey = Hex("000102030405060708090a0b0c0d0e0f");
    // A wrong key is noticed only through the padding of the decrypted text, which could come out
    // valid by chance. The key, IV and text are fixed, so the result is the same on each run;
    // check it again when changing one of them.
    EXPECT_THROW(Crypto::AesCbcDecrypt(otherKey, IV, cipher), std::runtime_error);
    // Even an empty plain text encrypts to one block, so an empty cipher text cannot be genuine.
    EXPECT_THROW(Crypto::AesCbcDecrypt(KEY, IV, {}), std::runtime_error);
    std::vector<uint8_t> partial(cipher.begin(), cipher.end() - 1);
    EXPECT_THROW(Crypto::AesCbcDecrypt(KEY, IV, partial), std::runtime_error);
}

TEST(Crypto, AesWantsSixteenByteKeyAndIv) {
    std::vector<uint8_t> shortKey(15), longIv(17);
    EXPECT_THROW(Crypto::AesCbcEncrypt(shortKey, IV, Bytes("x")), std::invalid_argument);
    EXPECT_THROW(Crypto::AesCbcEncrypt(KEY, longIv, Bytes("x")), std::invalid_argument);
    // Sixteen bytes are a valid cipher length, which leaves the key as the only bad argument.
    EXPECT_THROW(Crypto::AesCbcDecrypt(shortKey, IV, std::vector<uint8_t>(16)),
                 std::invalid_argument);
}

TEST(Crypto, Base64MatchesTheStandardExamples) {
    struct Case {
        std::string_view plain, encoded;
    };
    // Covers each remainder of the length by three: one byte over needs two padding characters,
    // two over need one, none over needs none.
    for (Case c :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Crypto::Base64Encode(Bytes(c.plain)), c.encoded);
        EXPECT_EQ(Crypto::Base64Decode(c.encoded), Bytes(c.plain));
    }
}

TEST(Crypto, Base64RoundTripsEveryByteValue) {
    std::vector<uint8_t> all(256);
    // 256 is 85 * 3 + 1, so the text also ends in a padded group.
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    std::string text = Crypto::Base64Encode(all);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Crypto::Base64Decode(text), all);
}

TEST(Crypto, Base64DecodeRefusesAnythingNotCanonical) {
    struct Case {
        const char* why;
        std::string text;
    };
    // Each text has one canonical form, so near misses are refused rather than repaired. In "Zg=="
    // the g stands for 100000, whose low four bits are unused and zero; h is 100001 and sets one.
    // Likewise 9 is 111101 where "Zm8=" has 111100, with two unused bits. The nul case needs its
    // explicit length 4, or it would just be the three characters "Zm9".
    const Case cases[] = {
        {"length not a multiple of four", "Zg="},
        {"padding left out", "Zg"},
        {"three padding characters", "Z==="},
        {"only padding", "===="},
        {"padding in the middle", "Zg==Zm8="},
        {"padding at the start", "=Zm9"},
        {"padding after a full group", "Zm9v===="},
        {"line break", "Zm9v\nZm9v"},
        {"space", "Zm 9"},
        {"URL-safe minus", "Zm-v"},
        {"URL-safe underscore", "Zm_v"},
        {"nul byte", std::string("Zm9\0", 4)},
        {"non-ASCII", "Zm9\xc3"},
        {"unused bits set after one byte", "Zh=="},
        {"unused bits set after two bytes", "Zm9="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(Crypto::Base64Decode(c.text).has_value());
    }
}

TEST(Crypto, RandomBytesHaveTheAskedLengthAndDiffer) {
    // Asking for nothing is valid and gives an empty result, not an error.
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
    auto a = Crypto::RandomBytes(16);
    auto b = Crypto::RandomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    // Equal 128-bit draws would mean the source is broken, not unlucky.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
