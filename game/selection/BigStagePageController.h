// The pages of the masterpiece selection for one floor, one masterpiece to a page: pages come
// from a pool and go back to it at every set-up, and "BigMapSelect" lists the floor to jump to
// a page; the page turning and the page remembered under pageKey are the base's.
// ShowOriginGraphic is the one setting of every page's switch, kept in the preference store.
//
// The scene wires every reference; the parents, the scroll view, the indicator and the popups
// live as long as the controller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/singletons/MonoObjPool.h"
#include "game/catalogue/BigStageFloor.h"
#include "game/selection/BigStagePage.h"
#include "game/selection/PagedStageController.h"
#include "nonogram/BigStageInfo.h"

namespace Quillfen::Palomir {

class BigStagePageController : public PagedStageController {
public:
    static constexpr const char* PAGE_KEY = "bigStagePage";
    static constexpr const char* SHOW_ORIGIN_GRAPHIC_KEY = "ShowOriginGraphic";
    static constexpr int PAGES_MADE_IN_ADVANCE = 5;

    // Builds one page under the given parent.
    std::function<BigStagePage*(engine::GameObject* parent)> bigStagePageTemplate;
    engine::GameObject* buttonParent = nullptr;
    engine::GameObject* inactivebuttonParent = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;
    std::unique_ptr<MonoObjPool<BigStagePage>> pagePool;
    std::vector<BigStagePage*> bigStagePages;
    // Null until the first set-up.
    BigStageFloor* bigStageFloor = nullptr;
    std::string pageKey;

    // True only when the store holds 1; absent is false.
    static bool ShowOriginGraphic();
    static void SetShowOriginGraphic(bool value);

    // Shows the floor's masterpieces on pages and opens the page remembered for it (0 the first
    // time). A remembered page beyond the floor's last is kept as it is; the scroll view shows
    // the last.
    void SetUp(BigStageFloor& floor);
    // Opens "BigMapSelect" with [this controller, the floor's bigStageInfos].
    void OnMapsButtonClick();
    // Jumps without animation to the page of that masterpiece (the same object), or to the
    // first page when the floor does not hold it.
    void OnMapSelectButtonClick(const Nonogram::BigStageInfo& bigStageInfo);
    void ShowOriginGraphicChanged();
};

}  // namespace Quillfen::Palomir
