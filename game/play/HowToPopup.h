// The tutorial over the tutorial board ("HowTo"): eight pages, one shown at a time, each with its
// explanation and with masks over the parts of the board it keeps out of play. A page advances
// by its next button, or by itself at a finger's release once the clue lines it asks for are
// complete. While it is open, life mode, auto-cross and the map colour are off; the player's
// values come back when it is hidden. Its texts follow a change of language. "skip" leaves the
// tutorial; closing keeps the board in play.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/CallbackPopup.h"
#include "nonogram/controls/ITutorialPopup.h"

namespace engine {
struct PointerEventData;
}

namespace Quillfen::Nonogram {
class GameController;
}

namespace Quillfen::Tumblewick {

class HowToPopup : public Popups::CallbackPopup, public Nonogram::ITutorialPopup {
public:
    static constexpr const char* POPUP_ID = "HowTo";
    static constexpr int PAGE_COUNT = 8;

    std::vector<engine::GameObject*> pages;
    std::vector<engine::Text*> infoTexts;
    std::vector<engine::RectTransform*> masks;
    int currentPage = 0;
    // Per page, entries (x, y): column x and row y must be complete; -1 asks nothing of that axis.
    std::vector<std::vector<engine::Vector2Int>> checkLines;
    bool beforeAutoCheck = false;
    bool beforeAutoFill = false;
    bool beforeMapColor = false;
    // Passed in as the second argument of Enter.
    Nonogram::GameController* gameController = nullptr;
    // Laid over the board whenever a page opens; each page's masks are placed in one of them in
    // fractions of the board.
    std::vector<engine::RectTransform*> boardFrames;
    // Shows "page / pages"; may be null.
    engine::Text* pageNumber = nullptr;
    // The next button's label: "Next", and "Done" on the last page; may be null.
    engine::Text* nextButtonText = nullptr;

    void Init(StateMachine::IStateMachineBase& machine) override;
    // args: [PopupClosedDelegate, Nonogram::GameController*].
    void Enter(const StateMachine::StateArgs& args) override;
    void OpenPage();
    void OnSkipButtonClick();
    void NextButton();
    void OpenNextPage();
    const std::vector<engine::Vector2Int>& GetCurrentCheckLine() const;
    void OnPointerUp(engine::PointerEventData& eventData);
    void HowToCheck();
    // False inside any mask that is shown.
    bool CanTouch(engine::Vector2 screenPos) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitBoardFrames();
    void ShowTexts();
    void ShowNextButtonText();

    // The settings are switched off by Enter and given back once when the popup is hidden.
    bool holdingSettings = false;
    engine::Event<engine::PointerEventData&>::Id pointerUpListener = 0;
};

}  // namespace Quillfen::Tumblewick
