/*
 * Draws a picture as a nonogram board on a tile, either as pixels or as SVG rectangles. Paint asks
 * ColourAt for the colour at sixteen points in each pixel and averages them, while Svg writes the
 * same layout out as shapes. Both take their proportions from the constants below, but each works
 * out the cell pitch and board origin for itself, so a change to the layout in one must be made in
 * the other as well.
 */
#include "tools/icon/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace Quillfen::Palomir::Icon {

namespace {

using engine::Color32;

// In units of the icon's side, from its centre.
constexpr double TILE_HALF = 0.46;
// Must not exceed TILE_HALF, since InRoundedSquare subtracts it from the half side.
constexpr double TILE_RADIUS = 0.18;
// Keeps the board clear of the rounding: its corner (0.33, 0.33) lies 0.05 past the inner square
// on each axis, about 0.07 from the arc's centre against a radius of 0.18.
constexpr double BOARD_HALF = 0.33;
// Full bleed, the board's corners stay inside the safe circle of radius 0.4.
constexpr double FULL_BLEED_BOARD_HALF = 0.27;
// Of a cell's pitch, the tile showing between two cells as the board's lines.
constexpr double GAP = 0.12;
// Samples per pixel along each axis.
constexpr int SAMPLES = 4;

// Measures the distance to an inner square of half side half - radius. For the tile that is 0.28,
// so (0.45, 0) is 0.17 away and inside, while (0.45, 0.45) is about 0.24 away and cut off by the
// corner.
bool InRoundedSquare(double x, double y, double half, double radius) {
    const double dx = std::max(std::abs(x) - (half - radius), 0.0);
    const double dy = std::max(std::abs(y) - (half - radius), 0.0);
    return dx * dx + dy * dy <= radius * radius;
}

// The colour at (x, y), both from -0.5 to 0.5 with y down; nothing outside the tile.
std::optional<Color32> ColourAt(const Content::PxlPicture& picture, double x, double y,
                                IconPainter::Shape shape) {
    const bool fullBleed = shape == IconPainter::Shape::FullBleed;
    if (!fullBleed && !InRoundedSquare(x, y, TILE_HALF, TILE_RADIUS))
        return std::nullopt;
    const double boardHalf = fullBleed ? FULL_BLEED_BOARD_HALF : BOARD_HALF;
    // The longer side fills the board and the shorter is centred: a 10x5 picture on the rounded
    // tile has a pitch of 0.066 and a top of -0.165.
    const double pitch = 2 * boardHalf / std::max(picture.width, picture.height);
    const double left = -pitch * picture.width / 2, top = -pitch * picture.height / 2;
    const double column = (x - left) / pitch, row = (y - top) / pitch;
    // Besides giving the margin its colour, this keeps the index below within the picture.
    if (column < 0 || row < 0 || column >= picture.width || row >= picture.height)
        return IconPainter::TILE;
    // Each cell gives up 0.06 of its pitch at every edge, so two neighbours together leave the
    // full GAP.
    const double inX = column - std::floor(column), inY = row - std::floor(row);
    if (inX < GAP / 2 || inX > 1 - GAP / 2 || inY < GAP / 2 || inY > 1 - GAP / 2)
        return IconPainter::TILE;
    // The row is truncated before multiplying: at row 2.7 with a width of 5 the cell index starts
    // from 10, not 13.
    const std::size_t cell =
        static_cast<std::size_t>(row) * picture.width + static_cast<int>(column);
    return picture.solution[cell] ? picture.colors[cell] : IconPainter::BLANK;
}

std::string Hex(Color32 c) {
    // Exactly "#", six digits and the terminator; alpha is left out.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Only rx is written, as SVG takes ry from it when ry is absent.
std::string Rect(double x, double y, double side, Color32 fill, double radius = 0) {
    return "  <rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(side) +
           "\" height=\"" + Number(side) + "\"" +
           (radius > 0 ? " rx=\"" + Number(radius) + "\"" : std::string()) + " fill=\"" +
           Hex(fill) + "\"/>\n";
}

}  // namespace

std::string IconPainter::Svg(const Content::PxlPicture& picture) {
    // The geometry of ColourAt, from the top-left corner in units of the document.
    const double side = SVG_SIZE;
    // For a 5x5 picture the pitch is 33.79 and left is 43.52, so the first cell starts at 45.55
    // and is 29.74 wide.
    const double pitch = 2 * BOARD_HALF * side / std::max(picture.width, picture.height);
    const double left = side / 2 - pitch * picture.width / 2;
    const double top = side / 2 - pitch * picture.height / 2;
    const std::string size = Number(side);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    // Comes before the cells because SVG paints in document order and the tile would otherwise
    // cover them.
    svg += Rect((0.5 - TILE_HALF) * side, (0.5 - TILE_HALF) * side, 2 * TILE_HALF * side, TILE,
                TILE_RADIUS * side);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * picture.width + column;
            svg += Rect(left + pitch * (column + GAP / 2), top + pitch * (row + GAP / 2),
                        pitch * (1 - GAP), picture.solution[cell] ? picture.colors[cell] : BLANK);
        }
    }
    return svg + "</svg>\n";
}

std::shared_ptr<engine::Texture> IconPainter::Paint(const Content::PxlPicture& picture, int size,
                                                    Shape shape) {
    auto texture = engine::Texture::Create(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Premultiplied, so that the surround blends in as transparent rather than black.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel, so they are symmetric about its middle.
                    const double x = (px + (sx + 0.5) / SAMPLES) / size - 0.5;
                    const double y = (py + (sy + 0.5) / SAMPLES) / size - 0.5;
                    if (const auto c = ColourAt(picture, x, y, shape)) {
                        const double alpha = c->a / 255.0;
                        r += c->r * alpha, g += c->g * alpha, b += c->b * alpha, a += alpha;
                    }
                }
            }
            // With no coverage there is no colour to recover, and the divisions by a below would
            // be by zero.
            if (a == 0)
                continue;
            auto byte = [](double v) {
                // The bounds are long to match what lround returns, as std::clamp needs one type.
                return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            // Sampling runs downwards but the rows are stored in reverse, hence the flipped y.
            // Dividing by a restores the full colour, while alpha is the share of all sixteen
            // samples: eight opaque ones give 127.5, rounded to 128.
            texture->SetPixel(px, size - 1 - py,
                              Color32{byte(r / a), byte(g / a), byte(b / a),
                                      byte(255 * a / (SAMPLES * SAMPLES))});
        }
    }
    return texture;
}

}  // namespace Quillfen::Palomir::Icon
