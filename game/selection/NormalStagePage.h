// One page of the normal stage selection: up to BUTTON_VIEW_COUNT_IN_PAGE stage buttons in
// display order, the unused ones hidden. The scene gives it its 16 buttons.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/selection/NormalStageButton.h"

namespace Quillfen::Palomir {

class NormalStagePage : public engine::Behaviour {
public:
    static constexpr int BUTTON_VIEW_COUNT_IN_PAGE = 16;

    // Told the uniqueKey of the stage pressed on this page.
    std::function<void(const std::string&)> buttonClickAction;
    std::array<NormalStageButton*, BUTTON_VIEW_COUNT_IN_PAGE> normalStageButtons{};

    // Shows the first 16 of `uniqueKeys`, one per button in order, and hides the rest. The first
    // key is stage `firstNumber` of its floor, counting from 1.
    void SetUp(const std::vector<std::string>& uniqueKeys, int firstNumber = 1);
};

}  // namespace Quillfen::Palomir
