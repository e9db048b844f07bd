/*
 * Fetches a tile's pixels from the masterpiece through GetLogicColor and counts the nearly opaque
 * ones, turning a missing picture or a std::exception from that call into a warning and false.
 */
#include "game/catalogue/TileValidity.h"

#include <exception>

#include "engine/Log.h"

namespace Quillfen::Palomir {

namespace {

constexpr float OPAQUE_ENOUGH = 0.9f;

}  // namespace

bool TileValidity::ValidMapCheck(const Nonogram::BigStageInfo& bigStageInfo,
                                 const Nonogram::StageInfo& stageInfo) {
    if (!bigStageInfo.mapSprite) {
        engine::Log::Warning("ValidMapCheck: masterpiece \"" + bigStageInfo.uniqueKey +
                             "\" has no solution picture; tile " + stageInfo.uniqueKey +
                             " counts as invalid");
        return false;
    }
    std::vector<engine::Color> pixels;
    try {
        pixels = bigStageInfo.GetLogicColor(stageInfo);
    } catch (const std::exception& e) {
        engine::Log::Warning("ValidMapCheck: " + std::string(e.what()));
        return false;
    }
    int count = 0;
    for (const engine::Color& pixel : pixels)
        count += pixel.a >= OPAQUE_ENOUGH ? 1 : 0;
    // For a 5 x 5 tile 25 / 3 is 8, so 9 pixels are needed; with no pixels at all 0 > 0 is false.
    return count > static_cast<int>(pixels.size()) / 3;
}

}  // namespace Quillfen::Palomir
