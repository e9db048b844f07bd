/*
 * Averages a background's pixels into one colour and judges from its luminance whether the picture
 * is dark. The result is not kept, so each call that finds a texture walks all its pixels.
 */
#include "game/options/BackgroundLook.h"

#include <cmath>

#include "engine/AssetStore.h"
#include "game/options/BackgroundChangeCallback.h"

namespace Quillfen::Palomir {

namespace {

// Undoes the sRGB transfer curve, since the luminance weights apply to linear light.
double Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(engine::Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

}  // namespace

std::optional<engine::Color> BackgroundLook::MeanColor(int index, bool darkMode) {
    const auto texture =
        engine::AssetStore::LoadTexture(BackgroundChangeCallback::PicturePath(index, darkMode));
    if (!texture)
        return std::nullopt;
    double r = 0, g = 0, b = 0;
    const auto pixels = texture->Pixels32();
    for (engine::Color32 p : pixels)
        r += p.r, g += p.g, b += p.b;
    const double n = 255.0 * static_cast<double>(pixels.size());
    return engine::Color{static_cast<float>(r / n), static_cast<float>(g / n),
                         static_cast<float>(b / n), 1};
}

bool BackgroundLook::IsDark(int index, bool darkMode) {
    if (darkMode)
        return true;
    const auto mean = MeanColor(index, false);
    // A mean grey of 0.4 has a luminance of about 0.13 and is dark, 0.5 has about 0.21 and is not;
    // a missing picture counts as not dark.
    return mean && RelativeLuminance(*mean) < DARK_LUMINANCE;
}

}  // namespace Quillfen::Palomir
