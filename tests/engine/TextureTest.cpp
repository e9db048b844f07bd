/*
 * Exercises the pixel storage of Texture through single pixels, blocks and the whole image, with
 * rows counted from the bottom and colours kept as bytes. Reads outside the image clamp to the
 * edge while writes outside are dropped, and bad sizes or colour counts throw
 * std::invalid_argument. Version and ApplyCount move on Apply, not on the writes before it.
 * Several tests start from Tagged and compare what they read with Tag for the same coordinates.
 */
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The fixed blue and alpha make even the tag of (0, 0) differ from the clear pixel a new texture
// starts with. Coordinates must stay below 256 to fit their bytes.
Color32 Tag(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
}

// Each pixel holds its own coordinates, so any mix-up of rows or columns shows.
std::shared_ptr<Texture> Tagged(int width, int height) {
    auto texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, Tag(x, y));
    }
    return texture;
}

TEST(Texture, StartsTransparentWithBilinearFiltering) {
    Texture texture(2, 3);
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 3);
    EXPECT_EQ(texture.GetFilterMode(), Texture::FilterMode::Bilinear);
    for (Color c : texture.GetPixels())
        EXPECT_EQ(c, Color::Clear());
}

TEST(Texture, WholePixelListIsBottomRowFirst) {
    auto texture = Tagged(3, 2);
    std::vector<Color> all = texture->GetPixels();
    ASSERT_EQ(all.size(), 6u);
    auto stored = texture->Pixels32();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            // Rows follow one another without gaps, so with a width of 3 pixel (1, 1) is entry 1 *
            // 3 + 1 = 4 in both lists.
            EXPECT_EQ(all[y * 3 + x], Tag(x, y).ToColor());
            EXPECT_EQ(stored[y * 3 + x], Tag(x, y));
        }
    }
}

TEST(Texture, BlockIsReadFromItsBottomRowUp) {
    auto texture = Tagged(5, 4);
    std::vector<Color> block = texture->GetPixels(1, 2, 3, 2);
    std::vector<Color> expected;
    // The block at column 1, row 2, 3 wide and 2 high, covers x from 1 to 3 and y from 2 to 3, the
    // top row of the texture.
    for (int y = 2; y < 4; ++y) {
        for (int x = 1; x < 4; ++x)
            expected.push_back(Tag(x, y).ToColor());
    }
    EXPECT_EQ(block, expected);
}

TEST(Texture, BlockWriteTouchesOnlyItsBlock) {
    Texture texture(4, 3);
    std::vector<Color> colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)};
    texture.SetPixels(1, 1, 2, 2, colors);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            // The colours are indexed from the block's own corner: pixel (2, 1) takes entry 1 and
            // pixel (1, 2) takes entry 2.
            Color expected = inside ? colors[(y - 1) * 2 + (x - 1)] : Color::Clear();
            EXPECT_EQ(texture.GetPixel(x, y), expected);
        }
    }
}

TEST(Texture, WholeWriteReplacesEveryPixelInOrder) {
    Texture texture(2, 2);
    std::vector<Color> colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(0, 0, 0, 0)};
    texture.SetPixels(colors);
    EXPECT_EQ(texture.GetPixel(1, 0), Color(0, 1, 0));
    EXPECT_EQ(texture.GetPixel(0, 1), Color(0, 0, 1));
    EXPECT_EQ(texture.GetPixels(), colors);
}

TEST(Texture, ReadsOutsideClampToTheEdge) {
    auto texture = Tagged(3, 2);
    struct Case {
        int x, y, edgeX, edgeY;
    };
    // Each axis clamps by itself: (-2, 1) moves only in x and becomes (0, 1), while (7, 9) moves
    // in both and becomes (2, 1).
    for (Case c : {Case{-1, 0, 0, 0}, Case{0, -5, 0, 0}, Case{3, 1, 2, 1}, Case{7, 9, 2, 1},
                   Case{-2, 1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "read at " << c.x << ", " << c.y);
        EXPECT_EQ(texture->GetPixel32(c.x, c.y), Tag(c.edgeX, c.edgeY));
    }
    // Column 2 is the last one, so the block's second column lies outside and repeats the edge
    // pixel instead of shortening the result.
    std::vector<Color> block = texture->GetPixels(2, 1, 2, 1);
    EXPECT_EQ(block, (std::vector<Color>{Tag(2, 1).ToColor(), Tag(2, 1).ToColor()}));
}

TEST(Texture, WritesOutsideAreIgnored) {
    auto texture = Tagged(3, 2);
    // A copy, so the writes below cannot change the values they are compared with.
    auto before = std::vector<Color32>(texture->Pixels32().begin(), texture->Pixels32().end());
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {100, 100}}) {
        texture->SetPixel(x, y, Color32{9, 9, 9, 9});
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), texture->Pixels32().begin()));

    // A block hanging over the edge writes the part that lies inside.
    std::vector<Color> colors(4, Color::White());
    // Only (2, 1) of this 2 by 2 block lies inside the 3 by 2 texture; the other three colours are
    // dropped. The neighbour at (1, 1) must keep its tag.
    texture->SetPixels(2, 1, 2, 2, colors);
    EXPECT_EQ(texture->GetPixel(2, 1), Color::White());
    EXPECT_EQ(texture->GetPixel(1, 1), Tag(1, 1).ToColor());
}

TEST(Texture, WrongColourCountOrNegativeBlockThrows) {
    Texture texture(2, 2);
    // Both the whole texture and the 2 by 2 block need four colours, so three is wrong for either.
    std::vector<Color> three(3);
    EXPECT_THROW(texture.SetPixels(three), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels(0, 0, 2, 2, three), std::invalid_argument);
    EXPECT_THROW(texture.GetPixels(0, 0, -1, 2), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels(0, 0, 2, -1, three), std::invalid_argument);
}

TEST(Texture, SizeOutsideLimitsIsRefused) {
    // Zero and one past MAX_SIZE are tried on each side in turn, with the other side valid, so
    // both sides need their own check.
    for (auto [w, h] : {std::pair{0, 1},
                        {1, 0},
                        {-3, 4},
                        {Texture::MAX_SIZE + 1, 1},
                        {1, Texture::MAX_SIZE + 1}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_THROW(Texture(w, h), std::invalid_argument);
    }
}

TEST(Texture, ColoursAreStoredAsRoundedBytes) {
    Texture texture(1, 1);
    // Half of 255 is 127.5 and is stored as 128, and the alpha of 2 is limited to 255.
    texture.SetPixel(0, 0, Color(1.0f, 0.5f, 0.0f, 2.0f));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{255, 128, 0, 255}));
}

TEST(Texture, WritesWaitForApplyAndEachApplyCounts) {
    Texture texture(2, 2);
    uint64_t start = texture.Version();
    EXPECT_GT(start, 0u) << "a renderer starting at version 0 must upload the first content";
    texture.SetPixel(0, 0, Color::White());
    texture.SetPixels(std::vector<Color>(4, Color::Black()));
    // Neither the single write nor the bulk write shows up here, so a user that compares versions
    // sees the new content only after Apply.
    EXPECT_EQ(texture.Version(), start);
    EXPECT_EQ(texture.ApplyCount(), 0);

    texture.Apply();
    EXPECT_EQ(texture.Version(), start + 1);
    // No pixel changed since the last Apply, but the call still counts, which gives start + 2.
    texture.Apply();
    EXPECT_EQ(texture.ApplyCount(), 2);
    EXPECT_EQ(texture.Version(), start + 2);
}

TEST(Texture, FilterModeCanBeSetToPoint) {
    Texture texture(1, 1);
    texture.SetFilterMode(Texture::FilterMode::Point);
    EXPECT_EQ(texture.GetFilterMode(), Texture::FilterMode::Point);
}

}  // namespace
}  // namespace engine
