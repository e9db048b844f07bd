// What the two stage selections share: a floor's pages in a snapping scroll view with the page
// indicator in step, the next and previous buttons, and the page remembered per floor in the
// preference store, written when the controller becomes inactive.
//
// The scene wires the scroll view and the indicator; both live as long as the controller.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/PagedScrollView.h"
#include "game/selection/PageFillIconController.h"

namespace Quillfen::Palomir {

class PagedStageController : public engine::Behaviour {
public:
    PageFillIconController* pageFillIconController = nullptr;
    engine::PagedScrollView* pageScroller = nullptr;
    int currentPage = 0;
    int maxPage = 0;

    // Turn the page, with the button sound; on the last (first) page nothing happens.
    void OnNextButtonClick();
    void OnPrevButtonClick();
    void OnPageChanged(int page);

protected:
    // Once the floor's maxPage pages are filled: the indicator shows them and the page
    // remembered under `pageKey` opens (0 the first time). A remembered page beyond the floor's
    // last is kept as it is; the scroll view shows the last.
    void OpenRememberedPage(const std::string& pageKey);

    void OnDisable() override;

private:
    // Empty until the first floor is shown.
    std::string rememberedUnder;
};

}  // namespace Quillfen::Palomir
