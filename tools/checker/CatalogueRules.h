// Judges the catalogue as a whole, over the puzzles CatalogueCheck solved, and adds a failure for
// each rule broken, naming the content file to change:
// - each normal floor climbs from easy to hard without a spike: no stage scores less than the one
//   before it, nor more than StepLimit of it;
// - from the second floor on, some stage of the floor's last third needs the advanced step, and
//   from the third floor on at least HARD_SHARE of the stages are hard or expert;
// - no two puzzles have the same solution, counting mirror images and rotations as the same,
//   except tiles of one masterpiece that mirror each other;
// - no puzzle is solved in one round of line logic from the empty board (each line alone gives
//   the picture), except the first FREE_STAGES stages of the first floor, which teach the game;
// - no tile is more than MAX_TILE_FILL or less than MIN_TILE_FILL filled, so that none plays as a
//   solid block (tiles the game never plays are left out of the check);
// - every colour picture's main subject has at least MIN_CARD_CONTRAST against the card.
#pragma once

#include <cstddef>

#include "tools/checker/CatalogueCheck.h"

namespace Quillfen::Palomir::Checker {

class CatalogueRules {
public:
    static constexpr std::size_t FREE_STAGES = 2;
    static constexpr std::size_t ADVANCED_FROM_FLOOR = 1;
    static constexpr std::size_t HARD_FROM_FLOOR = 2;
    static constexpr double HARD_SHARE = 0.15;
    static constexpr double MIN_TILE_FILL = 0.15;
    static constexpr double MAX_TILE_FILL = 0.85;

    // The highest score a stage may have after one that scores `score`: half again as much, or
    // three more, whichever is more.
    static int StepLimit(int score);
    // The index of the first stage of the last third of a floor of `count` stages.
    static std::size_t LastThirdStart(std::size_t count);

    static void Apply(CatalogueCheck::Report& report);
};

}  // namespace Quillfen::Palomir::Checker
