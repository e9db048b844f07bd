// The popup "BigMapSelect": the masterpieces of the floor shown on the selection screen, the
// one on screen marked, scrolled into view. Choosing one jumps the pages to it and closes the
// list. Entries come from a pool made at the first opening.
//
// Enter takes [BigStagePageController*, std::vector<Nonogram::BigStageInfo>*] (the floor's
// masterpieces, which outlive the popup); the list popup reports no result.
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/singletons/MonoObjPool.h"
#include "game/selection/BigMapSelectButton.h"
#include "nonogram/BigStageInfo.h"

namespace Quillfen::Palomir {

class BigStagePageController;

class BigMapSelectPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "BigMapSelect";
    static constexpr int ENTRIES_MADE_IN_ADVANCE = 5;

    // Builds one entry under the given parent.
    std::function<BigMapSelectButton*(engine::GameObject* parent)> bigMapSelectButtonTemplate;
    engine::ScrollRect* scrollRect = nullptr;
    engine::GameObject* scrollRectContent = nullptr;
    engine::GameObject* inactiveButtonParent = nullptr;
    engine::GameObject* currentMark = nullptr;
    std::unique_ptr<MonoObjPool<BigMapSelectButton>> buttonPool;
    BigStagePageController* bigStagePageController = nullptr;
    std::vector<engine::Weak<engine::GameObject>> listOfButton;

    // A missing or mistyped argument leaves the list empty, with a warning.
    void Enter(const StateMachine::StateArgs& args) override;
    void OnButtonClick(Nonogram::BigStageInfo& bigStageInfo);
    void OnBackButtonClick();
};

}  // namespace Quillfen::Palomir
