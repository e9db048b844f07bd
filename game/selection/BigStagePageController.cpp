/*
 * Puts one floor's masterpieces on pooled pages and connects them to the list popup and the
 * picture switch. SetUp fills the pages in the floor's order and keeps a pointer to the floor,
 * which must therefore outlive its use here. A choice from the popup becomes a page number through
 * its position in that floor, and a change of the switch is passed on to the pages.
 */
#include "game/selection/BigStagePageController.h"

#include "framework/singletons/InstantiateObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"
#include "framework/sound/SoundMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "game/selection/BigMapSelectPopup.h"
#include "game/ui/PopupOpener.h"

namespace Quillfen::Palomir {

bool BigStagePageController::ShowOriginGraphic() {
    return PlayerPrefsDatas::GetIntData(SHOW_ORIGIN_GRAPHIC_KEY, 0) == 1;
}

void BigStagePageController::SetShowOriginGraphic(bool value) {
    PlayerPrefsDatas::SetIntData(SHOW_ORIGIN_GRAPHIC_KEY, value ? 1 : 0);
}

void BigStagePageController::SetUp(BigStageFloor& floor) {
    // Made at the first set-up, when the template and the parents have been wired.
    if (!pagePool) {
        pagePool = std::make_unique<MonoObjPool<BigStagePage>>(
            std::make_unique<InstantiateObjectFactory<BigStagePage>>(bigStagePageTemplate,
                                                                     inactivebuttonParent),
            ObjPoolData(inactivebuttonParent, PAGES_MADE_IN_ADVANCE));
    }
    // Returned before the first Pop, so the previous floor's pages can be used again.
    pagePool->ReturnAllObjectsToPool();
    bigStagePages.clear();

    // Each floor index has its own key: index 1 gives "bigStagePage1".
    pageKey = PAGE_KEY + std::to_string(floor.index);
    bigStageFloor = &floor;
    maxPage = static_cast<int>(floor.bigStageInfos.size());
    for (Nonogram::BigStageInfo& info : floor.bigStageInfos) {
        BigStagePage* page = pagePool->Pop();
        bigStagePages.push_back(page);
        page->gameObject()->SetParent(buttonParent, true);
        page->SetUp(info);
    }

    // Comes last, when maxPage and the pages already match the new floor.
    OpenRememberedPage(pageKey);
}

void BigStagePageController::OnMapsButtonClick() {
    if (bigStageFloor != nullptr) {
        PopupOpener::Open(popupStateMachine->stateMachine, BigMapSelectPopup::POPUP_ID,
                          {this, &bigStageFloor->bigStageInfos});
    }
    SoundMgr::Instance()->PlayButtonSound();
}

void BigStagePageController::OnMapSelectButtonClick(const Nonogram::BigStageInfo& bigStageInfo) {
    int page = 0;
    if (bigStageFloor != nullptr) {
        const auto& infos = bigStageFloor->bigStageInfos;
        for (size_t i = 0; i < infos.size(); ++i) {
            // Compares addresses, so an equal copy is not found and leads to page 0; the floor's
            // third element leads to page 2.
            if (&infos[i] == &bigStageInfo) {
                page = static_cast<int>(i);
                break;
            }
        }
    }
    pageScroller->JumpToPage(page);
    SoundMgr::Instance()->PlayButtonSound();
}

void BigStagePageController::ShowOriginGraphicChanged() {
    for (BigStagePage* page : bigStagePages)
        page->ToggleSwitching();
}

}  // namespace Quillfen::Palomir
