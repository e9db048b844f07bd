/*
 * Checks the texture helpers against a small ramp in which each pixel's colour encodes its own
 * position, so a shifted or flipped copy cannot pass. Colour lists are turned into grids,
 * rectangles are copied out, and whole textures are painted or wrapped in a sprite. Where pixels
 * are written, the tests also count Apply calls, since one call should cover the whole operation.
 */
#include "framework/utilities/TextureUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::Color;
using engine::Texture;
using Quillfen::TextureUtilities;

// A 4 x 3 texture whose pixel (x, y) has red x / 10 and green y / 10.
std::shared_ptr<Texture> Ramp() {
    auto t = Texture::Create(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            t->SetPixel(x, y, Color(x / 10.0f, y / 10.0f, 0));
    }
    t->Apply();
    return t;
}

TEST(TextureUtilitiesTest, GridRowsFollowTheInputOrder) {
    std::vector<Color> colors;
    for (int i = 0; i < 6; ++i)
        colors.push_back(Color(i / 10.0f, 0, 0));
    // The grid is indexed row first, then column, and a list index is row * 3 + column: colors[3]
    // opens row 1 and colors[5] is grid[1][2].
    const auto grid = TextureUtilities::OneDimensionalColorToTwoDimensionalColor(colors, 3, 2);
    ASSERT_EQ(2u, grid.size());
    ASSERT_EQ(3u, grid[1].size());
    EXPECT_EQ(colors[3], grid[1][0]);
    EXPECT_EQ(colors[2], grid[0][2]);
    EXPECT_EQ(colors[5], grid[1][2]);
}

TEST(TextureUtilitiesTest, GridRefusesTooFewColoursOrANegativeSize) {
    const std::vector<Color> five(5);
    EXPECT_THROW(TextureUtilities::OneDimensionalColorToTwoDimensionalColor(five, 3, 2),
                 std::invalid_argument);
    EXPECT_THROW(TextureUtilities::OneDimensionalColorToTwoDimensionalColor(five, -1, 2),
                 std::invalid_argument);
    // An empty grid needs no colours, so the five left over are accepted; too many is not an
    // error, too few is.
    EXPECT_TRUE(TextureUtilities::OneDimensionalColorToTwoDimensionalColor(five, 0, 0).empty());
}

TEST(TextureUtilitiesTest, CopiesCountRowsFromTheBottomOrFromTheTop) {
    auto ramp = Ramp();
    struct Case {
        const char* name;
        bool reverse;
        engine::RectInt rect;
        int firstRow;  // the origin row that lands in the copy's bottom row
    };
    const Case cases[] = {
        {"bottom", false, {1, 0, 2, 2}, 0},
        {"from the top", true, {1, 0, 2, 2}, 1},
        {"top row from the top", true, {0, 0, 4, 1}, 2},
    };
    // Counting from the top, the first origin row is texture height - rect.y - rect.height: 3 - 0
    // - 2 = 1 for the second case and 3 - 0 - 1 = 2 for the third. Rows keep their order within
    // the copy, so the reverse variant moves the rectangle and does not flip the picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto copy = c.reverse ? TextureUtilities::CopyTextureReverse(*ramp, c.rect)
                              : TextureUtilities::CopyTexture(*ramp, c.rect);
        ASSERT_EQ(c.rect.width, copy->Width());
        ASSERT_EQ(c.rect.height, copy->Height());
        EXPECT_EQ(1, copy->ApplyCount());
        for (int y = 0; y < copy->Height(); ++y) {
            for (int x = 0; x < copy->Width(); ++x)
                EXPECT_EQ(ramp->GetPixel32(c.rect.x + x, c.firstRow + y), copy->GetPixel32(x, y));
        }
    }
}

TEST(TextureUtilitiesTest, SetOneColorPaintsEveryPixelAndApplies) {
    auto ramp = Ramp();
    // Ramp applies its own pixels, so the test compares with the count taken here and not with 1.
    const int applied = ramp->ApplyCount();
    TextureUtilities::SetOneColor(*ramp, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(applied + 1, ramp->ApplyCount());
    // Both sides go through the same conversion to bytes, which avoids deciding here how an alpha
    // of 0.5 rounds.
    for (engine::Color32 p : ramp->Pixels32())
        EXPECT_EQ(engine::Color32::From(Color(0, 0, 1, 0.5f)), p);
}

TEST(TextureUtilitiesTest, ConvertToSpriteCoversTheTextureAroundItsCentre) {
    auto ramp = Ramp();
    auto sprite = TextureUtilities::ConvertToSprite(ramp);
    EXPECT_EQ(ramp, sprite->GetTexture());
    EXPECT_EQ((engine::Rect{0, 0, 4, 3}), sprite->GetRect());
    EXPECT_EQ(engine::Vector2(0.5f, 0.5f), sprite->GetPivot());
}

}  // namespace
