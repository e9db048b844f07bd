/*
 * Works out how large a map's clue labels are and how much room they need beside the board. For
 * picks one size for the whole map, from its longest clue list and its longer side. BandsFor then
 * takes those labels and measures the widest row and the tallest column, so it must be given the
 * result of For for the same map.
 */
#include "nonogram/ClueLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramRenderer.h"

namespace Quillfen::Nonogram {

namespace {

// Labels are sized for at least three clues, so short clue lists do not grow huge numbers.
constexpr size_t MIN_CLUES_SIZED_FOR = 3;
constexpr int MAX_FONT_SIZE = 45;

int Digits(int value) {
    return static_cast<int>(std::to_string(value).size());
}

}  // namespace

ClueLayout::Labels ClueLayout::For(const NonogramMap& map) {
    size_t longest = MIN_CLUES_SIZED_FOR;
    for (const auto* groups : {&map.verticalLogicGroups, &map.horizontalLogicGroups}) {
        for (const LogicGroupModel& group : *groups)
            longest = std::max(longest, group.logics.size());
    }
    const float cells = static_cast<float>(std::max(map.width, map.height));
    int fontSize = std::min(MAX_FONT_SIZE,
                            static_cast<int>((NonogramRenderer::IMAGE_SIZE / cells - 2) * 0.8f));
    Labels labels;
    labels.width = LogicGroupController::MAX_WIDTH / static_cast<float>(longest);
    labels.height = LogicGroupController::MAX_HEIGHT / static_cast<float>(longest);
    // The height budget is shared by the longest list, so a font taller than one label's share
    // would make stacked column clues overlap.
    fontSize = std::min(fontSize, static_cast<int>(std::floor(labels.height)));
    labels.fontSize = static_cast<float>(fontSize);
    // Too many clues, or cells too small, for the fixed budget: the labels keep a readable
    // size and their bands grow instead.
    if (labels.fontSize < MIN_FONT_SIZE) {
        labels.fontSize = MIN_FONT_SIZE;
        if (labels.height < MIN_FONT_SIZE) {
            labels.height = MIN_FONT_SIZE;
            // With the minimum of 18 this gives a width of 15, narrower than the font.
            // RowLabelWidth then doubles labels of two digits, so a row with the clues 10 and 3
            // takes 30 + 15 = 45.
            labels.width = MIN_FONT_SIZE / 1.2f;
        }
    }
    return labels;
}

float ClueLayout::RowLabelWidth(const Labels& labels, int digits) {
    return labels.width < labels.fontSize && digits > 1 ? 2 * labels.width : labels.width;
}

engine::Vector2 ClueLayout::BandsFor(const NonogramMap& map, const Labels& labels) {
    // Starting from one label keeps room for the "0" of a map whose lines are all empty.
    engine::Vector2 bands{labels.width, labels.height};
    for (const LogicGroupModel& row : map.horizontalLogicGroups) {
        float width = 0;
        for (const Logic& logic : row.logics)
            width += RowLabelWidth(labels, Digits(logic.value));
        bands.x = std::max(bands.x, width);
    }
    for (const LogicGroupModel& column : map.verticalLogicGroups) {
        bands.y = std::max(bands.y, labels.height * static_cast<float>(column.logics.size()));
    }
    return bands;
}

}  // namespace Quillfen::Nonogram
