// The pages of the normal stage selection for one floor: it fills as many page objects as the
// floor needs, keeps the page indicator in step with the scroll view, turns pages with the next
// and previous buttons, and remembers the floor's page in the preference store under PageKey
// when it becomes inactive. A stage pressed on a page becomes the catalogue's active stage and
// is played, or shown in "MapView" when it is solved already.
//
// The scene wires every reference and gives at least as many pages as the longest floor needs;
// all of them live as long as the controller.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/PagedScrollView.h"
#include "framework/popups/PopupStateMachine.h"
#include "game/catalogue/FloorStageInfo.h"
#include "game/selection/NormalStagePage.h"
#include "game/selection/PageFillIconController.h"

namespace Quillfen::Palomir {

class NormalStageButtonController : public engine::Behaviour {
public:
    static constexpr const char* PAGE_KEY_PREFIX = "normalStagePage";

    Popups::PopupStateMachine* popupStateMachine = nullptr;
    std::vector<NormalStagePage*> normalStagePages;
    PageFillIconController* pageFillIconController = nullptr;
    engine::PagedScrollView* pageScroller = nullptr;
    // Null until the first set-up.
    const FloorStageInfo* floorStageInfo = nullptr;
    int currentPage = 0;
    int maxPage = 0;

    // "normalStagePage" followed by the floor's key.
    std::string PageKey() const;

    // Builds the floor's pages and opens the page remembered for it (0 the first time). A
    // remembered page beyond the floor's last is kept as it is; the scroll view shows the last.
    void SetUp(const FloorStageInfo& floorStageInfo);
    // Turn the page, with the button sound; on the last (first) page nothing happens.
    void OnNextButtonClick();
    void OnPrevButtonClick();
    void OnStageButtonClick(const std::string& uniqueKey);
    void OnPageChanged(int page);

protected:
    void OnDisable() override;
};

}  // namespace Quillfen::Palomir
