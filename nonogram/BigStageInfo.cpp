/*
 * Cuts a large picture into stages and finds each stage's pixels again. A tile's position travels
 * only in its key: CreateStageInfos writes x and y into it, and the two pixel methods parse them
 * back to locate the block in the map or colour texture. Both therefore need a stage with such a
 * key, and their sprite must be set before the call.
 */
#include "nonogram/BigStageInfo.h"

#include <charconv>
#include <stdexcept>

namespace Quillfen::Nonogram {

namespace {

int ParseDecimal(std::string_view field, std::string_view uniqueKey) {
    int value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character that is no digit, so "3a" is caught only by
    // comparing end with the field's end. A number too large for int is reported through error.
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
        throw std::invalid_argument("BigStageInfo: \"" + std::string(field) + "\" in tile key \"" +
                                    std::string(uniqueKey) + "\" is not a decimal integer");
    }
    return value;
}

// The lower-left pixel of tile block (x, y) in a texture of the given height: tile rows count
// from the top.
engine::Vector2Int BlockOrigin(const StageInfo& stageInfo, int textureHeight) {
    // In a texture 30 pixels high with tiles of 10, tile row 0 starts at pixel row 20 and tile row
    // 2 at pixel row 0.
    int x = 0;
    int y = 0;
    BigStageInfo::GetXYPosWithUniqueKey(stageInfo.uniqueKey, x, y);
    return {x * stageInfo.width, textureHeight - y * stageInfo.height - stageInfo.height};
}

}  // namespace

void BigStageInfo::CreateStageInfos() {
    int size = static_cast<int>(sizeType);
    // Clearing first makes a repeated call rebuild the grid instead of appending to it.
    stageInfos.clear();
    stageInfos.reserve(yCount);
    for (int y = 0; y < yCount; ++y) {
        auto& row = stageInfos.emplace_back();
        row.reserve(xCount);
        for (int x = 0; x < xCount; ++x) {
            row.emplace_back(uniqueKey + "_" + std::to_string(x) + "_" + std::to_string(y), size,
                             size, sizeType);
        }
    }
}

void BigStageInfo::GetXYPosWithUniqueKey(std::string_view uniqueKey, int& x, int& y) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = uniqueKey.find('_', start);
        // For the last field end is npos, and substr cuts the oversized length at the end of the
        // key.
        fields.push_back(uniqueKey.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (fields.size() < 4) {
        throw std::out_of_range("BigStageInfo: tile key \"" + std::string(uniqueKey) +
                                "\" has fewer than four \"_\"-separated fields");
    }
    // "10_abc_2_0" splits into 10, abc, 2 and 0, so these indexes fit a picture key with exactly
    // one underscore. Fields after the fourth are ignored.
    x = ParseDecimal(fields[2], uniqueKey);
    y = ParseDecimal(fields[3], uniqueKey);
}

std::vector<engine::Color> BigStageInfo::GetLogicColor(const StageInfo& stageInfo) const {
    const engine::Texture& texture = *mapSprite->GetTexture();
    engine::Vector2Int origin = BlockOrigin(stageInfo, texture.Height());
    return texture.GetPixels(origin.x, origin.y, stageInfo.width, stageInfo.height);
}

std::shared_ptr<engine::Sprite> BigStageInfo::GetSpriteDivided(const StageInfo& stageInfo) const {
    const std::shared_ptr<engine::Texture>& texture = colorSprite->GetTexture();
    engine::Vector2Int origin = BlockOrigin(stageInfo, texture->Height());
    engine::Rect rect{static_cast<float>(origin.x), static_cast<float>(origin.y),
                      static_cast<float>(stageInfo.width), static_cast<float>(stageInfo.height)};
    return engine::Sprite::Create(texture, rect, {0.5f, 0.5f});
}

}  // namespace Quillfen::Nonogram
