#include "nonogram/NonogramRenderer.h"

#include <gtest/gtest.h>

namespace Quillfen::Nonogram {
namespace {

TEST(NonogramRenderer, GetTextureColorGivesEveryPixelRowsFromTheBottom) {
    // 3 wide and 2 high, so a swapped width and height would show.
    engine::Texture texture(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            texture.SetPixel(x, y, engine::Color(x / 4.0f, y / 4.0f, 0.5f, (x + y) / 4.0f));
    }

    const auto grid = NonogramRenderer::GetTextureColor(texture);

    ASSERT_EQ(grid.size(), 2u);
    for (int y = 0; y < 2; ++y) {
        ASSERT_EQ(grid[y].size(), 3u);
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            EXPECT_EQ(grid[y][x], texture.GetPixel(x, y));
        }
    }
    EXPECT_EQ(grid[0][0].a, 0);  // the lower-left pixel, transparent
}

}  // namespace
}  // namespace Quillfen::Nonogram
