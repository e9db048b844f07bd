// The pages of the normal stage selection for one floor: it fills as many page objects as the
// floor needs; the page turning and the page remembered under PageKey are the base's. A stage
// pressed on a page becomes the catalogue's active stage and is played, or shown in "MapView"
// when it is solved already.
//
// The scene wires every reference and gives at least as many pages as the longest floor needs;
// all of them live as long as the controller.
#pragma once

#include <string>
#include <vector>

#include "framework/popups/PopupStateMachine.h"
#include "game/catalogue/FloorStageInfo.h"
#include "game/selection/NormalStagePage.h"
#include "game/selection/PagedStageController.h"

namespace Quillfen::Palomir {

class NormalStageButtonController : public PagedStageController {
public:
    static constexpr const char* PAGE_KEY_PREFIX = "normalStagePage";

    Popups::PopupStateMachine* popupStateMachine = nullptr;
    std::vector<NormalStagePage*> normalStagePages;
    // Null until the first set-up.
    const FloorStageInfo* floorStageInfo = nullptr;

    // "normalStagePage" followed by the floor's key.
    std::string PageKey() const;

    // Builds the floor's pages and opens the page remembered for it (0 the first time). A
    // remembered page beyond the floor's last is kept as it is; the scroll view shows the last.
    void SetUp(const FloorStageInfo& floorStageInfo);
    void OnStageButtonClick(const std::string& uniqueKey);
};

}  // namespace Quillfen::Palomir
