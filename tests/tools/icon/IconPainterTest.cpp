#include "tools/icon/IconPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfen::Palomir::Icon {
namespace {

using Content::PxlPicture;
using engine::Color32;

constexpr Color32 RED{224, 71, 92, 255};

// Row 0 (the top) has only its middle cell filled, the bottom row none: a picture that reads
// differently upside down.
PxlPicture Picture() {
    return PxlPicture::Parse("palette\n. transparent\nh #e0475c\n\ncolor\n.h.\nhhh\n...\n",
                             "test.pxl");
}

TEST(IconPainter, DrawsTheCellsTopRowFirstOnATileWithATransparentSurround) {
    const auto icon = IconPainter::Paint(Picture(), 96);
    ASSERT_EQ(icon->Width(), 96);
    ASSERT_EQ(icon->Height(), 96);
    // The board is 0.66 of the side in three cells of 21.12 pixels from 15.36, top down; the
    // texture counts rows from the bottom.
    auto cellCentre = [&](int column, int row) {
        const int x = static_cast<int>(15.36 + 21.12 * (column + 0.5));
        const int y = static_cast<int>(15.36 + 21.12 * (row + 0.5));
        return icon->GetPixel32(x, 95 - y);
    };
    struct Case {
        int column, row;
        Color32 expected;
    };
    const Case cells[] = {{0, 0, IconPainter::BLANK},
                          {1, 0, RED},
                          {2, 0, IconPainter::BLANK},
                          {0, 1, RED},
                          {2, 1, RED},
                          {1, 2, IconPainter::BLANK}};
    for (const Case& c : cells) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        EXPECT_EQ(cellCentre(c.column, c.row), c.expected);
    }
    EXPECT_EQ(icon->GetPixel32(48, 8), IconPainter::TILE) << "the frame below the board";
    EXPECT_EQ(icon->GetPixel32(0, 0).a, 0) << "the rounded corner";
    EXPECT_EQ(icon->GetPixel32(95, 95).a, 0) << "the rounded corner";
    const Color32 edge = icon->GetPixel32(48, 3);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255) << "the tile's edge is smoothed";
}

// A launcher may cut the maskable icon to any shape that holds the middle circle of 80 %.
TEST(IconPainter, FullBleedFillsEveryCornerAndKeepsTheBoardInTheSafeCircle) {
    const int size = 100;
    const auto icon = IconPainter::Paint(Picture(), size, IconPainter::Shape::FullBleed);
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(icon->GetPixel32(x, y), IconPainter::TILE);
    }
    // Every pixel outside the safe circle is the plain tile, so a cut loses nothing of the board.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
            if (dx * dx + dy * dy > 40.0 * 40.0 && icon->GetPixel32(x, y) != IconPainter::TILE)
                FAIL() << "board at " << x << ", " << y;
        }
    }
    EXPECT_EQ(icon->GetPixel32(50, 50), RED) << "the middle cell of the middle row";
}

TEST(IconPainter, TheScalableIconIsTheSameBoardOnTheSameTile) {
    const std::string svg = IconPainter::Svg(Picture());
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg;
    EXPECT_NE(svg.find("viewBox=\"0 0 256.00 256.00\""), std::string::npos);
    // The tile, then the cells top row first, as the pixels show them.
    std::vector<std::string> fills;
    for (size_t at = svg.find("fill=\""); at != std::string::npos; at = svg.find("fill=\"", at + 1))
        fills.push_back(svg.substr(at + 6, 7));
    const std::vector<std::string> expected = {"#27344d", "#f4ecd8", "#e0475c", "#f4ecd8",
                                               "#e0475c", "#e0475c", "#e0475c", "#f4ecd8",
                                               "#f4ecd8", "#f4ecd8"};
    EXPECT_EQ(fills, expected);
    // The first cell sits where the painted one does: the board is 0.66 of the side from 0.17
    // (43.52), in cells of 56.32 with 6 % of the pitch kept clear at each edge.
    EXPECT_NE(svg.find("<rect x=\"46.90\" y=\"46.90\" width=\"49.56\""), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace Quillfen::Palomir::Icon
