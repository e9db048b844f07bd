/*
 * Finds the commonest colour among a picture's solution cells and measures how far it stands out.
 * Measure goes over the pixels twice: the first pass counts colours, and the second, which needs
 * the winner, looks for the least contrast between it and the other colours touching it. Colours
 * are blended over the card before they are compared, so transparency counts in both ratios.
 */
#include "tools/checker/CardContrast.h"

#include <map>
#include <tuple>

#include "engine/ColorContrast.h"

namespace Quillfen::Palomir::Checker {

namespace {

// The pixel's alpha becomes the blend weight, and the blended-in colour gets alpha 1 so that its
// transparency is not applied twice.
engine::Color OverCard(engine::Color32 pixel, engine::Color card) {
    const engine::Color c = pixel.ToColor();
    return engine::Color::Lerp(card, {c.r, c.g, c.b, 1}, c.a);
}

// A tuple has the ordering std::map needs. Alpha is part of it, so one colour at two opacities
// counts as two.
auto Key(engine::Color32 c) {
    return std::make_tuple(c.r, c.g, c.b, c.a);
}

}  // namespace

CardContrast::Result CardContrast::Measure(const engine::Texture& color,
                                           const engine::Texture& solution, engine::Color card) {
    Result result;
    const int width = color.Width();
    const int height = color.Height();
    auto isSubject = [&](int x, int y) {
        return solution.GetPixel32(x, y).a > 0 && color.GetPixel32(x, y).a > 0;
    };
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, int> counts;
    // Moves only on a strict rise, so of two equal totals the one reached first wins: cells met as
    // A, B, B, A give B.
    int best = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isSubject(x, y))
                continue;
            const engine::Color32 pixel = color.GetPixel32(x, y);
            const int count = ++counts[Key(pixel)];
            // Ties go to the colour met first, bottom row first, so the result is stable.
            if (count > best) {
                best = count;
                result.mainColor = pixel;
            }
        }
    }
    if (best == 0)
        return result;
    result.hasSubject = true;
    const engine::Color main = OverCard(result.mainColor, card);
    result.card = engine::ContrastRatio(main, card);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isSubject(x, y) || !(color.GetPixel32(x, y) == result.mainColor))
                continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                // The bounds come first, so isSubject is not asked about a cell outside the
                // picture.
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || !isSubject(nx, ny))
                    continue;
                const engine::Color32 other = color.GetPixel32(nx, ny);
                if (other == result.mainColor)
                    continue;
                const double ratio = engine::ContrastRatio(main, OverCard(other, card));
                if (result.neighbour == 0 || ratio < result.neighbour)
                    result.neighbour = ratio;
            }
        }
    }
    return result;
}

}  // namespace Quillfen::Palomir::Checker
