/*
 * Deals a page's keys out to its buttons and gives each the page's click action, which therefore
 * has to be set before SetUp.
 */
#include "game/selection/NormalStagePage.h"

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

void NormalStagePage::SetUp(const std::vector<std::string>& uniqueKeys, int firstNumber) {
    for (size_t i = 0; i < normalStageButtons.size(); ++i) {
        NormalStageButton* button = normalStageButtons[i];
        const bool shown = i < uniqueKeys.size();
        button->gameObject()->SetActive(shown);
        if (!shown)
            continue;
        // With firstNumber 17, the button at index 3 shows stage 20.
        button->SetUp(uniqueKeys[i], firstNumber + static_cast<int>(i));
        button->buttonClickAction = buttonClickAction;
    }
}

}  // namespace Quillfen::Palomir
