// Fits the board and its two clue bands to a map inside the room the play screen gives them:
// each band takes the room its longest clue line needs (ClueLayout), never less than the fixed
// budget of the clue sizing, and the board is the largest square that is left, at most
// `maxSide`. The bands and the board are centred in the room together, and the frame behind them
// (when set) follows with a margin. Units are those of the board's parent, whose top the room
// hangs from; the board is anchored at the parent's top centre.
#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "nonogram/NonogramMap.h"

namespace Quillfen::Nonogram {

class BoardFit : public engine::Behaviour {
public:
    // The room: `top` units below the parent's top, `width` wide around its centre line, `height`
    // tall.
    struct Room {
        float top = 0;
        float width = 0;
        float height = 0;
    };
    // What Fit decides, in the parent's units: the board's side and its centre's offset from the
    // parent's top centre (x right, y down), and the bands' sizes.
    struct Placement {
        float side = 0;
        engine::Vector2 centre;
        float rowBandWidth = 0;
        float columnBandHeight = 0;
    };

    static constexpr float FRAME_MARGIN = 8;

    Room room;
    float maxSide = 0;
    engine::RectTransform* board = nullptr;
    engine::RectTransform* rowBand = nullptr;
    engine::RectTransform* columnBand = nullptr;
    // May be null.
    engine::RectTransform* frame = nullptr;

    static Placement Place(const NonogramMap& map, const Room& room, float maxSide);
    // Places the board, the bands and the frame for the map.
    void Fit(const NonogramMap& map);
};

}  // namespace Quillfen::Nonogram
