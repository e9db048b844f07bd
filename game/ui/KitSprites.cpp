/*
 * Draws the kit's pictures in code, as grey textures for the images to tint. For icons, IconRows
 * picks or derives a 16 x 16 character picture and IconFrom turns it into a sprite. For panels and
 * buttons, a distance function tells how far a texel lies from a shape's edge, Coverage turns that
 * into alpha, Over stacks the layers and Draw repeats this for each texel. The sprite getters draw
 * on first request and keep the result in a function-local static, so later callers share one
 * sprite and a change to it shows wherever it is used.
 */
#include "game/ui/KitSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/Texture.h"

namespace Quillfen::Palomir {

namespace {

using engine::Color;
using engine::Sprite;
using engine::Texture;
using Rows = std::vector<std::string>;

constexpr int ROUNDED_SIZE = 64;
// The lip under a raised face, and how far a pressed face sinks towards it.
constexpr float LIP = 6;
// Must stay below LIP so that a pressed face still shows some lip: 6 - 4 leaves 2 texels.
constexpr float PRESS_DEPTH = 4;
// The shadow under a light panel: how far the face stands above it, and its softness.
constexpr float SHADOW_LIFT = 4;
constexpr float SHADOW_SOFTNESS = 5;
constexpr float SHADOW_ALPHA = 0.16f;

// The icons, one character a pixel, top row first. Redo and three of the arrows are mirrors or
// turns of these.
const Rows BACK = {"................", "................", "......##........", ".....###........",
                   "....###.........", "...###..........", "..############..", ".#############..",
                   ".#############..", "..############..", "...###..........", "....###.........",
                   ".....###........", "......##........", "................", "................"};
const Rows GEAR = {"................", "......####......", "..##..####..##..", "..############..",
                   "...##########...", "..####....####..", "#####......#####", "####........####",
                   "####........####", "#####......#####", "..####....####..", "...##########...",
                   "..############..", "..##..####..##..", "......####......", "................"};
const Rows QUESTION = {
    "................", ".....######.....", "....########....", "...###....###...",
    "...##......##...", "...........##...", "..........###...", ".........###....",
    "........###.....", ".......###......", ".......##.......", ".......##.......",
    "................", ".......##.......", ".......##.......", "................"};
const Rows PAUSE = {"................", "................", "....###..###....", "....###..###....",
                    "....###..###....", "....###..###....", "....###..###....", "....###..###....",
                    "....###..###....", "....###..###....", "....###..###....", "....###..###....",
                    "....###..###....", "....###..###....", "................", "................"};
// Redo is this picture mirrored, so an edit here changes both.
const Rows UNDO = {"................", "................", ".....#..........", "....##..........",
                   "...#########....", "..###########...", "...##......###..", ".....#......##..",
                   "............##..", "............##..", "...........###..", "..........###...",
                   "....#########...", "....#######.....", "................", "................"};
const Rows HINT = {"................", "......####......", "....########....", "...##########...",
                   "..####..######..", "..###..#######..", "..############..", "..############..",
                   "...##########...", "....########....", ".....######.....", "................",
                   ".....######.....", "................", "......####......", "................"};
const Rows HEART = {"................", "................", "..####....####..", ".######..######.",
                    "################", "################", "################", ".##############.",
                    "..############..", "...##########...", "....########....", ".....######.....",
                    "......####......", ".......##.......", "................", "................"};
const Rows RING = {"................", ".....######.....", "...##########...", "..####....####..",
                   ".###........###.", ".###........###.", "###..........###", "###..........###",
                   "###..........###", "###..........###", ".###........###.", ".###........###.",
                   "..####....####..", "...##########...", ".....######.....", "................"};
const Rows CROSS = {"................", ".##..........##.", ".###........###.", "..###......###..",
                    "...###....###...", "....###..###....", ".....######.....", "......####......",
                    "......####......", ".....######.....", "....###..###....", "...###....###...",
                    "..###......###..", ".###........###.", ".##..........##.", "................"};
// The left, up and down arrows are derived from this one, so it has to stay square for TurnLeft.
const Rows ARROW_RIGHT = {
    "................", "................", ".....#..........", ".....##.........",
    ".....###........", ".....####.......", ".....#####......", ".....######.....",
    ".....######.....", ".....#####......", ".....####.......", ".....###........",
    ".....##.........", ".....#..........", "................", "................"};
const Rows LOCK = {"................", "................", "......####......", ".....##..##.....",
                   "....##....##....", "....##....##....", "...##########...", "...##########...",
                   "...####..####...", "...####..####...", "...####..####...", "...##########...",
                   "...##########...", "...##########...", "................", "................"};
const Rows CHECK = {"................", "................", "................", ".............##.",
                    "............###.", "...........###..", "..........###...", ".##......###....",
                    ".###....###.....", "..###..###......", "...######.......", "....####........",
                    ".....##.........", "................", "................", "................"};
const Rows CLOSE = {"................", "................", "................", "...##......##...",
                    "...###....###...", "....###..###....", ".....######.....", "......####......",
                    "......####......", ".....######.....", "....###..###....", "...###....###...",
                    "...##......##...", "................", "................", "................"};
const Rows LIST = {"................", "................", "................", ".##..##########.",
                   ".##..##########.", "................", "................", ".##..##########.",
                   ".##..##########.", "................", "................", ".##..##########.",
                   ".##..##########.", "................", "................", "................"};

const Rows PICTURE = {
    "................", ".##############.", ".#............#.", ".#........##..#.",
    ".#........##..#.", ".#............#.", ".#...#........#.", ".#..###.......#.",
    ".#.#####..#...#.", ".###########..#.", ".############.#.", ".##############.",
    ".##############.", ".##############.", ".##############.", "................"};

// Works on its own copy, so the shared constant passed in stays unchanged.
Rows Mirror(Rows rows) {
    for (auto& row : rows)
        std::reverse(row.begin(), row.end());
    return rows;
}

Rows FlipVertically(Rows rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// A quarter turn anticlockwise: what pointed right points up.
Rows TurnLeft(const Rows& rows) {
    const size_t n = rows.size();
    Rows turned(n, std::string(n, '.'));
    // Column n - 1 - r of the source becomes row r. The tip of ARROW_RIGHT at row 7, column 10
    // lands at row 5, column 7, and its back edge in column 5 lands in row 10, so the tip ends up
    // on top.
    for (size_t r = 0; r < n; ++r) {
        for (size_t c = 0; c < n; ++c)
            turned[r][c] = rows[c][n - 1 - r];
    }
    return turned;
}

std::shared_ptr<Sprite> IconFrom(const Rows& rows) {
    constexpr int N = KitSprites::ICON_SIZE;
    // Checked before indexing, so a picture with a missing row or pixel throws instead of being
    // read out of bounds.
    if (rows.size() != N)
        throw std::logic_error("an icon needs 16 rows");
    auto texture = Texture::Create(N, N);
    texture->SetFilterMode(Texture::FilterMode::Point);
    for (int row = 0; row < N; ++row) {
        if (rows[row].size() != N)
            throw std::logic_error("an icon row needs 16 pixels");
        for (int x = 0; x < N; ++x) {
            // Rows are stored bottom first.
            texture->SetPixel(x, N - 1 - row,
                              rows[row][x] == '#' ? Color::White() : Color::Clear());
        }
    }
    texture->Apply();
    return Sprite::Create(texture);
}

// One layer of a drawn picture: a grey of `shade` with a coverage from 0 to 1 at each texel.
struct Layer {
    // Not multiplied by alpha; Over weights it by the coverage and divides again at the end.
    float shade;
    float alpha;
};

// Draws `a` over `b`.
Layer Over(Layer a, Layer b) {
    // What b adds is limited to the part a leaves uncovered. With a = {1, 0.5} over b = {0.72, 1},
    // alpha is 0.5 + 1 * 0.5 = 1 and the shade is 0.5 + 0.36 = 0.86.
    const float alpha = a.alpha + b.alpha * (1 - a.alpha);
    // Avoids dividing by zero where neither layer covers the texel.
    if (alpha <= 0)
        return {0, 0};
    return {(a.shade * a.alpha + b.shade * b.alpha * (1 - a.alpha)) / alpha, alpha};
}

// The signed distance from p to a rounded rectangle (negative inside).
float RoundedDistance(float px, float py, float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Distances are measured from an inner rectangle, shrunk by radius on each side, and the
    // radius is taken off at the end. For a 64 x 64 square with radius 16, the centre gives qx =
    // qy = -16 and a result of -32, the middle of the right edge gives 16 - 16 = 0, and the sharp
    // corner gives hypot(16, 16) - 16, about 6.6 outside. The radius should be at most half the
    // shorter side.
    const float qx = std::abs(px - cx) - ((x1 - x0) / 2 - radius);
    const float qy = std::abs(py - cy) - ((y1 - y0) / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a texel whose centre lies `distance` from an edge, anti-aliased over one texel.
float Coverage(float distance) {
    // An edge through the centre gives 0.5; half a texel inside gives 1 and half a texel outside
    // gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Calls paint with each texel's centre, y running up from the bottom, and stores the Layer it
// returns. Because of the half-texel offset, a shape that starts at 0 covers the first texel
// fully: 0.5 inside gives coverage 1.
template <typename Paint>
std::shared_ptr<Sprite> Draw(int size, Paint paint) {
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Layer l = paint(x + 0.5f, y + 0.5f);
            texture->SetPixel(x, y, Color{l.shade, l.shade, l.shade, l.alpha});
        }
    }
    texture->Apply();
    return Sprite::Create(texture);
}

// A raised face over its lip. `bottom` and `top` bound the face; the lip is the same shape
// LIP texels lower, so it shows as a band under the face.
template <typename Shape>
std::shared_ptr<Sprite> Raised(KitSprites::Face face, Shape shape) {
    // Each shape is 58 texels high, so the states swap without a change of size. Normal has its
    // face at 6 to 64 over a lip at 0 to 58; Pressed has it at 2 to 60 over the same lip, which
    // narrows the visible band from 6 texels to 2.
    return Draw(ROUNDED_SIZE, [&](float x, float y) {
        const float S = ROUNDED_SIZE;
        switch (face) {
            case KitSprites::Face::Normal:
                return Over({1, Coverage(shape(x, y, LIP, S))},
                            {0.72f, Coverage(shape(x, y, 0, S - LIP))});
            case KitSprites::Face::Pressed:
                return Over({0.9f, Coverage(shape(x, y, LIP - PRESS_DEPTH, S - PRESS_DEPTH))},
                            {0.66f, Coverage(shape(x, y, 0, S - LIP))});
            case KitSprites::Face::Disabled:
                break;
        }
        // Disabled is a single flat layer where the lip would be, with no raised face and at most
        // 0.55 alpha.
        return Layer{0.82f, 0.55f * Coverage(shape(x, y, 0, S - LIP))};
    });
}

}  // namespace

// Returns a copy, so callers may alter it. The pictures are namespace-scope objects filled at
// start-up, so static initialisers in other source files must not call this: they might run first.
std::vector<std::string> KitSprites::IconRows(Icon icon) {
    switch (icon) {
        case Icon::Back:
            return BACK;
        case Icon::Gear:
            return GEAR;
        case Icon::Question:
            return QUESTION;
        case Icon::Pause:
            return PAUSE;
        case Icon::Undo:
            return UNDO;
        case Icon::Redo:
            return Mirror(UNDO);
        case Icon::Hint:
            return HINT;
        case Icon::Heart:
            return HEART;
        case Icon::O:
            return RING;
        case Icon::X:
            return CROSS;
        case Icon::ArrowLeft:
            return Mirror(ARROW_RIGHT);
        case Icon::ArrowRight:
            return ARROW_RIGHT;
        case Icon::ArrowUp:
            return TurnLeft(ARROW_RIGHT);
        case Icon::ArrowDown:
            // Turning comes first: ARROW_RIGHT looks the same upside down, so flipping it before
            // the turn would still give an up arrow.
            return FlipVertically(TurnLeft(ARROW_RIGHT));
        case Icon::Lock:
            return LOCK;
        case Icon::Check:
            return CHECK;
        case Icon::Close:
            return CLOSE;
        case Icon::List:
            return LIST;
        case Icon::Picture:
            return PICTURE;
        case Icon::Count:
            break;
    }
    throw std::invalid_argument("no such icon");
}

const std::shared_ptr<Sprite>& KitSprites::IconSprite(Icon icon) {
    // Sized by Icon::Count, so a new icon placed before Count gets its slot here, but it still
    // needs its own case in IconRows.
    static std::array<std::shared_ptr<Sprite>, static_cast<size_t>(Icon::Count)> icons;
    // at() throws std::out_of_range for Icon::Count or anything beyond it, before a picture is
    // looked up.
    auto& sprite = icons.at(static_cast<size_t>(icon));
    if (!sprite)
        sprite = IconFrom(IconRows(icon));
    return sprite;
}

const std::shared_ptr<Sprite>& KitSprites::Panel(bool darkMode) {
    static std::shared_ptr<Sprite> light, dark;
    // A reference, so that the assignment below fills the static slot of the chosen mode.
    auto& sprite = darkMode ? dark : light;
    if (sprite)
        return sprite;
    const float S = ROUNDED_SIZE;
    sprite = Draw(ROUNDED_SIZE, [&](float x, float y) {
        // The face leaves the lowest 4 texels free in both modes, so switching modes does not move
        // it.
        const Layer face{1, Coverage(RoundedDistance(x, y, 0, SHADOW_LIFT, S, S, PANEL_RADIUS))};
        if (darkMode)
            return face;
        // The shadow fades out over SHADOW_SOFTNESS texels around a slightly lower panel.
        const float d = RoundedDistance(x, y, 1, 0, S - 1, S - SHADOW_LIFT, PANEL_RADIUS);
        // From d = -2.5 inwards the factor is 1 and alpha 0.16; on the edge it is 0.5, giving
        // 0.08; from d = 2.5 outwards nothing is left.
        const float shadow = std::clamp(0.5f - d / SHADOW_SOFTNESS, 0.0f, 1.0f) * SHADOW_ALPHA;
        return Over(face, {0, shadow});
    });
    return sprite;
}

const std::shared_ptr<Sprite>& KitSprites::Button(Face face) {
    static std::array<std::shared_ptr<Sprite>, 3> faces;
    auto& sprite = faces.at(static_cast<size_t>(face));
    if (!sprite) {
        sprite = Raised(face, [](float x, float y, float bottom, float top) {
            // The shape spans the full 64 texels across; only its bottom and top come from Raised.
            return RoundedDistance(x, y, 0, bottom, ROUNDED_SIZE, top, BUTTON_RADIUS);
        });
    }
    return sprite;
}

const std::shared_ptr<Sprite>& KitSprites::RoundButton(Face face) {
    static std::array<std::shared_ptr<Sprite>, 3> faces;
    auto& sprite = faces.at(static_cast<size_t>(face));
    if (!sprite) {
        sprite = Raised(face, [](float x, float y, float bottom, float top) {
            // The circle inside the band from bottom to top, centred across.
            const float radius = (top - bottom) / 2;
            // The normal face, from 6 to 64, gives radius 29 and centre height 35; its lip, from 0
            // to 58, has the same radius at height 29. The circle is 58 texels wide, which leaves
            // 3 free on each side.
            const float cx = ROUNDED_SIZE / 2.0f, cy = (top + bottom) / 2;
            return std::hypot(x - cx, y - cy) - radius;
        });
    }
    return sprite;
}

}  // namespace Quillfen::Palomir
