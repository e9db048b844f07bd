#include "engine/Png.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/PngSamples.h"

namespace engine {
namespace {

using testing_support::Claiming;
using testing_support::HUGE_HEADER;

// A 2 x 2 RGBA PNG written by another encoder. Its first row (the top) is red, green; its
// second row (the bottom) is blue, white at half alpha.
const std::vector<uint8_t> TWO_BY_TWO = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
    0x24, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
    0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49, 0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255},
    HALF_WHITE{255, 255, 255, 128};

TEST(Png, DecodedFileHasItsLastRowAtTheBottom) {
    auto texture = Png::Decode(TWO_BY_TWO);
    ASSERT_EQ(texture->Width(), 2);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel32(0, 0), BLUE);
    EXPECT_EQ(texture->GetPixel32(1, 0), HALF_WHITE);
    EXPECT_EQ(texture->GetPixel32(0, 1), RED);
    EXPECT_EQ(texture->GetPixel32(1, 1), GREEN);
    EXPECT_EQ(texture->ApplyCount(), 1);
}

TEST(Png, EncodedTextureDecodesToTheSamePixels) {
    Texture texture(3, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 3; ++x) {
            texture.SetPixel(x, y,
                             Color32{static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 50),
                                     static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - y)});
        }
    }
    auto back = Png::Decode(Png::Encode(texture));
    ASSERT_EQ(back->Width(), 3);
    ASSERT_EQ(back->Height(), 5);
    auto a = texture.Pixels32();
    auto b = back->Pixels32();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST(Png, EncodingWritesTheTopRowFirstLikeOtherEncoders) {
    Texture texture(2, 2);
    texture.SetPixel(0, 0, BLUE);
    texture.SetPixel(1, 0, HALF_WHITE);
    texture.SetPixel(0, 1, RED);
    texture.SetPixel(1, 1, GREEN);
    // Decoding the reference file gives the same texture; a second flip in both would not.
    auto reference = Png::Decode(TWO_BY_TWO);
    auto ours = Png::Decode(Png::Encode(texture));
    auto a = reference->Pixels32();
    auto b = ours->Pixels32();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST(Png, EveryTruncationInsideTheImageIsRejected) {
    constexpr std::size_t END_OF_IMAGE_DATA = 64;
    auto whole = Png::Decode(TWO_BY_TWO);
    for (std::size_t length = 0; length < TWO_BY_TWO.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "first " << length << " bytes");
        std::vector<uint8_t> cut(TWO_BY_TWO.begin(), TWO_BY_TWO.begin() + length);
        if (length < END_OF_IMAGE_DATA) {
            EXPECT_THROW(Png::Decode(cut), std::runtime_error);
            continue;
        }
        // Cut after the last image data only the end marker is missing: libpng reads every pixel
        // and does not insist on the marker, and a picture that is whole is worth keeping.
        auto texture = Png::Decode(cut);
        auto a = whole->Pixels32();
        auto b = texture->Pixels32();
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    }
}

TEST(Png, DamagedOrAbsurdDataIsRejected) {
    std::vector<uint8_t> badCrc = TWO_BY_TWO;
    badCrc[30] ^= 0xFF;
    std::vector<uint8_t> badSignature = TWO_BY_TWO;
    badSignature[1] = 'Q';
    std::vector<uint8_t> badImageData = TWO_BY_TWO;
    badImageData[43] ^= 0x55;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"bad CRC", badCrc},
                          Case{"bad signature", badSignature}, Case{"bad image data", badImageData},
                          Case{"huge header", HUGE_HEADER}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Png::Decode(c.bytes), std::runtime_error);
    }
}

TEST(Png, AHeaderClaimingMoreThanTheDataCanHoldIsRefusedBeforeDecoding) {
    // Sizes the texture limit allows: without the check each would take its full pixel memory
    // (a quarter of a gigabyte for the first) before libpng found the data missing.
    const struct {
        uint32_t width, height;
        uint8_t depth, colour;
    } cases[] = {{8192, 8192, 8, 6}, {8192, 8192, 1, 0}, {8192, 300, 16, 2}, {300, 8192, 8, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", depth "
                                        << int(c.depth) << ", colour type " << int(c.colour));
        try {
            Png::Decode(Claiming(c.width, c.height, c.depth, c.colour));
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cannot hold"), std::string::npos) << e.what();
        }
    }
}

TEST(Png, AnImageThatCompressesAsWellAsPossibleStillDecodes) {
    // One colour over a large picture is the best case of deflate, so it lies nearest the bound.
    Texture texture(1024, 1024);
    texture.SetPixels32(std::vector<Color32>(1024 * 1024, BLUE));
    const std::vector<uint8_t> bytes = Png::Encode(texture);
    ASSERT_LT(bytes.size(), 1024u * 1024u / 100u);
    auto back = Png::Decode(bytes);
    EXPECT_EQ(back->Width(), 1024);
    EXPECT_EQ(back->GetPixel32(1023, 1023), BLUE);
}

}  // namespace
}  // namespace engine
