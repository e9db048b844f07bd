/*
 * Keeps the page number and the indicator in step with the scroll view, and stores the page on
 * disabling. maxPage has to be set before OpenRememberedPage; from then on, page releases in the
 * scroll view arrive at OnPageChanged.
 */
#include "game/selection/PagedStageController.h"

#include "framework/sound/SoundMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"

namespace Quillfen::Palomir {

void PagedStageController::OpenRememberedPage(const std::string& pageKey) {
    rememberedUnder = pageKey;
    pageFillIconController->SetUp(maxPage);
    // Sets currentPage, which the scroll view's SetUp needs next.
    OnPageChanged(PlayerPrefsDatas::GetIntData(pageKey, 0));
    pageScroller->SetUp(currentPage);
    pageScroller->onPageReleased.Add([this](int page) { OnPageChanged(page); }, this);
}

void PagedStageController::OnPageChanged(int page) {
    currentPage = page;
    pageFillIconController->SetPage(page);
}

void PagedStageController::OnNextButtonClick() {
    // With 3 pages this stops at page 2; with none, 0 >= -1 stops it too.
    if (currentPage >= maxPage - 1)
        return;
    pageScroller->SnapToPage(pageScroller->CurrentPage() + 1);
    SoundMgr::Instance()->PlayButtonSound();
}

void PagedStageController::OnPrevButtonClick() {
    if (currentPage <= 0)
        return;
    pageScroller->SnapToPage(pageScroller->CurrentPage() - 1);
    SoundMgr::Instance()->PlayButtonSound();
}

void PagedStageController::OnDisable() {
    // Empty means no floor was opened, so there is no key to store under.
    if (!rememberedUnder.empty())
        PlayerPrefsDatas::SetIntData(rememberedUnder, currentPage);
}

}  // namespace Quillfen::Palomir
