/*
 * Gets the pixels of a stage's picture and uses them twice: to build the clue map, and to fill the
 * colour grid from which cells are painted into the board texture. Both paths go through
 * StageColors. Init creates the texture and the grid, so it has to run before any call that
 * paints, clears or applies.
 */
#include "nonogram/NonogramRenderer.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/utilities/TextureUtilities.h"
#include "nonogram/IStageCatalogue.h"

namespace Quillfen::Nonogram {

namespace {

// The tutorial, a masterpiece tile and a normal stage each take their picture from elsewhere;
// the map and the board view must read the same one.
std::vector<engine::Color> StageColors(const StageInfo& stageInfo) {
    // The order of the tests decides: the tutorial wins when both play flags are set, and the
    // normal picture is the fallback.
    IStageCatalogue& catalogue = IStageCatalogue::Current();
    if (catalogue.PlayHowTo())
        return catalogue.HowToTexture().GetPixels();
    if (catalogue.PlayBigMap())
        return catalogue.ActiveBigStageInfo().GetLogicColor(stageInfo);
    return catalogue.GetNormalLogicColor(stageInfo);
}

std::vector<std::vector<engine::Color>> ToGrid(const std::vector<engine::Color>& colors, int width,
                                               int height) {
    // The factors are widened before the multiplication, so the product is not computed in int. A
    // 10 x 10 stage needs exactly 100 pixels; 99 or 101 throw before the list is cut into rows.
    if (colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::invalid_argument("NonogramRenderer: " + std::to_string(colors.size()) +
                                    " pixels do not make a picture of " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    return TextureUtilities::OneDimensionalColorToTwoDimensionalColor(colors, width, height);
}

}  // namespace

NonogramMap NonogramRenderer::CreateNonogramMapWidthStageInfo(const StageInfo& stageInfo) {
    // The temporary pixel list lives until the call returns, long enough for the span that reads
    // it.
    return NonogramMap::CreateNonogramMapWidthColors(StageColors(stageInfo), stageInfo.width,
                                                     stageInfo.height);
}

std::vector<std::vector<engine::Color>> NonogramRenderer::GetTextureColor(
    const engine::Texture& texture) {
    return TextureUtilities::OneDimensionalColorToTwoDimensionalColor(
        texture.GetPixels(), texture.Width(), texture.Height());
}

void NonogramRenderer::Init(const NonogramMap& nonogramMap) {
    mapTexture = engine::Texture::Create(nonogramMap.width, nonogramMap.height);
    // Point filtering keeps the cell edges sharp when a texture of one texel per cell is stretched
    // over the board.
    mapTexture->SetFilterMode(engine::Texture::FilterMode::Point);
    for (int y = 0; y < nonogramMap.height; ++y) {
        for (int x = 0; x < nonogramMap.width; ++x)
            mapTexture->SetPixel(x, y, engine::Color::Clear());
    }
    mapTexture->Apply();
    if (image != nullptr)
        image->sprite = engine::Sprite::Create(mapTexture);
    // The colours come from the catalogue's active stage, not from the map passed in; ToGrid
    // throws if that picture's pixel count differs from the map's.
    const StageInfo& stage = IStageCatalogue::Current().ActiveStageInfo();
    colors = ToGrid(StageColors(stage), nonogramMap.width, nonogramMap.height);
    ClearPixels();
}

bool NonogramRenderer::IsColorPixel(int x, int y) const {
    // Negative values are ruled out before the casts, and y before colors[y] is read. The grid is
    // empty until Init, so the answer is then false.
    if (y < 0 || static_cast<size_t>(y) >= colors.size() || x < 0 ||
        static_cast<size_t>(x) >= colors[y].size()) {
        return false;
    }
    return colors[y][x].a > std::numeric_limits<float>::denorm_min();
}

void NonogramRenderer::SetPixel(int x, int y, engine::Color color) {
    mapTexture->SetPixel(x, y, color);
}

void NonogramRenderer::SetOriginPixel(int x, int y) {
    if (y < 0 || static_cast<size_t>(y) >= colors.size() || x < 0 ||
        static_cast<size_t>(x) >= colors[y].size()) {
        return;
    }
    // The colour is copied whatever its alpha, so a fully transparent picture cell leaves a
    // transparent texel.
    mapTexture->SetPixel(x, y, colors[y][x]);
}

void NonogramRenderer::ClearPixel(int x, int y) {
    mapTexture->SetPixel(x, y, engine::Color::Clear());
}

void NonogramRenderer::ClearPixels() {
    for (int y = 0; y < mapTexture->Height(); ++y) {
        for (int x = 0; x < mapTexture->Width(); ++x)
            mapTexture->SetPixel(x, y, engine::Color::Clear());
    }
    mapTexture->Apply();
}

void NonogramRenderer::TextureApply() {
    mapTexture->Apply();
}

}  // namespace Quillfen::Nonogram
