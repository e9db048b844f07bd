// Holds the floors of the masterpiece hall, in hall order, beside the catalogue (NonogramMgr)
// on its object. The main menu opens floors 0 to 3, so the catalogue keeps at least four.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/catalogue/BigStageFloor.h"

namespace Quillfen::Palomir {

class BigNonogramController : public engine::Behaviour {
public:
    // Numbers the floors in order and builds every masterpiece's grid of tile stages.
    void SetUp();

    std::vector<BigStageFloor> bigStageFloors;
};

}  // namespace Quillfen::Palomir
