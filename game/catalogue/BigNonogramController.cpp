/*
 * Gives the floors their positions as indexes and has the masterpieces on them build their tile
 * stages.
 */
#include "game/catalogue/BigNonogramController.h"

namespace Quillfen::Palomir {

void BigNonogramController::SetUp() {
    for (size_t i = 0; i < bigStageFloors.size(); ++i) {
        bigStageFloors[i].index = static_cast<int>(i);
        for (Nonogram::BigStageInfo& info : bigStageFloors[i].bigStageInfos)
            info.CreateStageInfos();
    }
}

}  // namespace Quillfen::Palomir
