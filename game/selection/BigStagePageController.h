// The pages of the masterpiece selection for one floor, one masterpiece to a page: pages come
// from a pool and go back to it at every set-up, the page indicator follows the scroll view,
// the next and previous buttons turn pages, "BigMapSelect" lists the floor to jump to a page,
// and the floor's page is remembered under pageKey when the controller becomes inactive.
// ShowOriginGraphic is the one setting of every page's switch, kept in the preference store.
//
// The scene wires every reference; the parents, the scroll view, the indicator and the popups
// live as long as the controller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/PagedScrollView.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/singletons/MonoObjPool.h"
#include "game/catalogue/BigStageFloor.h"
#include "game/selection/BigStagePage.h"
#include "game/selection/PageFillIconController.h"
#include "nonogram/BigStageInfo.h"

namespace Quillfen::Palomir {

class BigStagePageController : public engine::Behaviour {
public:
    static constexpr const char* PAGE_KEY = "bigStagePage";
    static constexpr const char* SHOW_ORIGIN_GRAPHIC_KEY = "ShowOriginGraphic";
    static constexpr int PAGES_MADE_IN_ADVANCE = 5;

    // Builds one page under the given parent.
    std::function<BigStagePage*(engine::GameObject* parent)> bigStagePageTemplate;
    engine::GameObject* buttonParent = nullptr;
    PageFillIconController* pageFillIconController = nullptr;
    engine::PagedScrollView* pageScroller = nullptr;
    engine::GameObject* inactivebuttonParent = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;
    std::unique_ptr<MonoObjPool<BigStagePage>> pagePool;
    std::vector<BigStagePage*> bigStagePages;
    // Null until the first set-up.
    BigStageFloor* bigStageFloor = nullptr;
    int currentPage = 0;
    int maxPage = 0;
    std::string pageKey;

    // True only when the store holds 1; absent is false.
    static bool ShowOriginGraphic();
    static void SetShowOriginGraphic(bool value);

    // Shows the floor's masterpieces on pages and opens the page remembered for it (0 the first
    // time). A remembered page beyond the floor's last is kept as it is; the scroll view shows
    // the last.
    void SetUp(BigStageFloor& floor);
    // Turn the page, with the button sound; on the last (first) page nothing happens.
    void OnNextButtonClick();
    void OnPrevButtonClick();
    // Opens "BigMapSelect" with [this controller, the floor's bigStageInfos].
    void OnMapsButtonClick();
    void OnPageChanged(int page);
    // Jumps without animation to the page of that masterpiece (the same object), or to the
    // first page when the floor does not hold it.
    void OnMapSelectButtonClick(const Nonogram::BigStageInfo& bigStageInfo);
    void ShowOriginGraphicChanged();

protected:
    void OnDisable() override;
};

}  // namespace Quillfen::Palomir
