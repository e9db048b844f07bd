/*
 * Splits the room between the clue bands and a square board, then moves the transforms to match.
 * Place does the arithmetic without touching the scene, and Fit writes its result out. Fit needs
 * `board` set, while the other transforms are optional.
 */
#include "nonogram/BoardFit.h"

#include <algorithm>

#include "nonogram/ClueLayout.h"
#include "nonogram/LogicGroupController.h"

namespace Quillfen::Nonogram {

BoardFit::Placement BoardFit::Place(const NonogramMap& map, const Room& room, float maxSide) {
    const engine::Vector2 bands = ClueLayout::BandsFor(map, ClueLayout::For(map));
    Placement p;
    p.rowBandWidth = std::max(LogicGroupController::MAX_WIDTH, bands.x);
    p.columnBandHeight = std::max(LogicGroupController::MAX_HEIGHT, bands.y);
    p.side = std::max(
        0.0f, std::min({maxSide, room.width - p.rowBandWidth, room.height - p.columnBandHeight}));
    // A room 500 wide with a 100 row band and side 360 gives left = -230 and a centre x of 50, so
    // the board sits right of the middle.
    const float left = -(p.rowBandWidth + p.side) / 2;
    const float top = room.top + (room.height - p.columnBandHeight - p.side) / 2;
    p.centre = {left + p.rowBandWidth + p.side / 2, top + p.columnBandHeight + p.side / 2};
    return p;
}

void BoardFit::Fit(const NonogramMap& map) {
    const Placement p = Place(map, room, maxSide);
    board->sizeDelta = {p.side, p.side};
    // Placement counts y downwards and anchored positions upwards, hence the negation; the point
    // given is the middle of the board's top edge.
    board->anchoredPosition = {p.centre.x, -(p.centre.y - p.side / 2)};
    if (rowBand != nullptr)
        rowBand->sizeDelta.x = p.rowBandWidth;
    if (columnBand != nullptr)
        columnBand->sizeDelta.y = p.columnBandHeight;
    if (frame != nullptr) {
        const float blockLeft = p.centre.x - p.side / 2 - p.rowBandWidth;
        const float blockTop = p.centre.y - p.side / 2 - p.columnBandHeight;
        const engine::Vector2 block{p.rowBandWidth + p.side, p.columnBandHeight + p.side};
        frame->anchorMin = frame->anchorMax = frame->pivot = {0.5f, 1};
        frame->sizeDelta = {block.x + 2 * FRAME_MARGIN, block.y + 2 * FRAME_MARGIN};
        frame->anchoredPosition = {blockLeft + block.x / 2, -(blockTop - FRAME_MARGIN)};
    }
}

}  // namespace Quillfen::Nonogram
