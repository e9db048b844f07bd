/*
 * Splits a floor's stages over the page objects and acts on presses. SetUp fills the pages, then
 * lets the base class open the remembered one. A press travels from button to page to
 * OnStageButtonClick, which makes the stage active before it opens the popup or the scene.
 */
#include "game/selection/NormalStageButtonController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/ui/PopupOpener.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

std::string NormalStageButtonController::PageKey() const {
    return std::string(PAGE_KEY_PREFIX) + (floorStageInfo != nullptr ? floorStageInfo->key : "");
}

void NormalStageButtonController::SetUp(const FloorStageInfo& floor) {
    floorStageInfo = &floor;
    const std::vector<std::string>& keys = floor.stageInfosUniqueKeys;
    const int count = static_cast<int>(keys.size());
    const int perPage = NormalStagePage::BUTTON_VIEW_COUNT_IN_PAGE;
    // Rounds up: 40 stages give (40 + 15) / 16 = 3 pages, and an empty floor gives 0.
    maxPage = (count + perPage - 1) / perPage;

    for (size_t i = 0; i < normalStagePages.size(); ++i) {
        NormalStagePage* page = normalStagePages[i];
        const int index = static_cast<int>(i);
        page->gameObject()->SetActive(index < maxPage);
        if (index >= maxPage)
            continue;
        // Set before the page's SetUp, which copies it to the buttons.
        page->buttonClickAction = [this](const std::string& uniqueKey) {
            OnStageButtonClick(uniqueKey);
        };
        const auto first = keys.begin() + index * perPage;
        // The last page may be partly filled: with 40 stages, page 2 takes keys 32 to 39 and
        // numbers them from 33.
        const auto last = keys.begin() + std::min(count, (index + 1) * perPage);
        page->SetUp(std::vector<std::string>(first, last), index * perPage + 1);
    }

    OpenRememberedPage(PageKey());
}

void NormalStageButtonController::OnStageButtonClick(const std::string& uniqueKey) {
    int size = 0;
    const std::string key =
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // Recorded first, because neither the popup's empty arguments nor the scene's name carries the
    // stage.
    mgr.SetActiveStageInfo(
        Nonogram::StageInfo(key, size, size, static_cast<Nonogram::StageInfo::SizeType>(size)));
    if (mgr.IsCompleteStage(uniqueKey)) {
        PopupOpener::Open(popupStateMachine->stateMachine, "MapView", {});
    } else {
        mgr.playBigMap = false;
        engine::Engine::Current().LoadScene("Play");
    }
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
