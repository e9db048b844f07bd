// The popup "LookAll": every masterpiece of the hall, each with a lock while it has an unsolved
// tile. The list is built at the first opening in the scene and shows the completion record of
// that moment; its entries do nothing when pressed.
//
// Enter takes one Nonogram::BigStageInfo* per argument (elements of the catalogue, which outlive
// the popup); arguments of another type are skipped with a warning.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/singletons/MonoObjPool.h"
#include "game/selection/BigMapSelectButton.h"

namespace Quillfen::Palomir {

class LookAllPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "LookAll";
    static constexpr int ENTRIES_MADE_IN_ADVANCE = 5;

    // Builds one entry under the given parent.
    std::function<BigMapSelectButton*(engine::GameObject* parent)> bigMapSelectButtonTemplate;
    engine::GameObject* scrollRectContent = nullptr;
    engine::GameObject* inactiveButtonParent = nullptr;
    std::unique_ptr<MonoObjPool<BigMapSelectButton>> buttonPool;
    // Empty until the first opening.
    std::optional<std::vector<engine::Weak<engine::GameObject>>> listOfButton;

    void Enter(const StateMachine::StateArgs& args) override;
    void OnBackButtonClick();
};

}  // namespace Quillfen::Palomir
