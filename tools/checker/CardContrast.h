// How well a colour picture stands off the card it is shown on (the completion card, the stage
// button, the map view). Its main subject is the colour that most of its solution cells have:
// the part of the picture the player drew. The card contrast is that colour's ratio against the
// card; the neighbour contrast is the lowest ratio between the main colour and a different colour
// beside it inside the picture, which tells whether its own outline carries it.
#pragma once

#include "engine/Math.h"
#include "engine/Texture.h"

namespace Quillfen::Palomir::Checker {

class CardContrast {
public:
    // The least card contrast a picture's main subject may have.
    static constexpr double MIN_CARD_CONTRAST = 1.5;

    struct Result {
        // Whether any solution cell has colour; the ratios are 0 when none does.
        bool hasSubject = false;
        engine::Color32 mainColor;
        double card = 0;
        // 0 when no other colour touches the main colour.
        double neighbour = 0;
    };

    // `solution` marks the subject: pixels with alpha. Both pictures are the same size; a
    // half-transparent pixel is seen over the card.
    static Result Measure(const engine::Texture& color, const engine::Texture& solution,
                          engine::Color card);
};

}  // namespace Quillfen::Palomir::Checker
