/*
 * Leads the player through the tutorial pages over a live board. Enter takes the game controller,
 * opens the first page, puts the player's settings aside and listens for pointer releases; each
 * release runs HowToCheck, which turns the page once the current entry of checkLines is satisfied.
 * The next button reaches the same OpenNextPage without any check, and past the last page that
 * closes the popup. The pages, texts, masks and frames must have been filled in by the builder
 * before Init.
 */
#include "game/play/HowToPopup.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/InputController.h"

namespace Quillfen::Tumblewick {

using Nonogram::NonogramSetting;

// An entry of only -1 is satisfied at once, so the first three pages turn at any release. The
// fourth waits for row 3, the fifth for column 1, the sixth for column 3 and the seventh for row
// 2; the last wants column 2, row 1, column 0 and row 0 together. The list needs one entry per
// page, as GetCurrentCheckLine looks it up by page index.
void HowToPopup::Init(StateMachine::IStateMachineBase& machine) {
    CallbackPopup::Init(machine);
    // Rows count from the bottom of the 5 x 5 tutorial picture.
    checkLines = {
        {{-1, -1}}, {{-1, -1}}, {{-1, -1}}, {{-1, 3}},
        {{1, -1}},  {{3, -1}},  {{-1, 2}},  {{2, 1}, {0, 0}},
    };
    ShowTexts();
}

void HowToPopup::ShowTexts() {
    for (size_t i = 0; i < infoTexts.size(); ++i) {
        const int number = std::min(static_cast<int>(i) + 1, PAGE_COUNT);
        infoTexts[i]->text =
            Localization::LocalizationMgr::Instance()->GetString("HowTo" + std::to_string(number));
    }
    ShowNextButtonText();
}

void HowToPopup::ShowNextButtonText() {
    if (nextButtonText == nullptr)
        return;
    // The size is cast before the subtraction, so an empty page list gives -1 rather than wrapping
    // round. With eight pages the last is index 7.
    const bool last = currentPage >= static_cast<int>(pages.size()) - 1;
    nextButtonText->text =
        Localization::LocalizationMgr::Instance()->GetString(last ? "howTo.done" : "howTo.next");
}

void HowToPopup::Enter(const StateMachine::StateArgs& args) {
    CallbackPopup::Enter(args);
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so a wrong argument ends in the warning below.
    const auto* controller =
        args.size() > 1 ? std::any_cast<Nonogram::GameController*>(&args[1]) : nullptr;
    gameController = controller != nullptr ? *controller : nullptr;
    if (gameController == nullptr)
        engine::Log::Warning("the tutorial was opened without its game controller");
    currentPage = 0;
    // Needs gameController already set, since FitBoardFrames reads the board's rectangle from it.
    OpenPage();
    // A second Enter before the popup is hidden would otherwise save the switched-off values as
    // the player's own.
    if (!holdingSettings) {
        beforeAutoCheck = NonogramSetting::LifeMode;
        beforeAutoFill = NonogramSetting::AutoCross;
        beforeMapColor = NonogramSetting::MapColor;
        holdingSettings = true;
    }
    NonogramSetting::LifeMode = false;
    NonogramSetting::AutoCross = false;
    NonogramSetting::MapColor = false;
    // Added after the game controller's own release handler, so a released drag is on the board
    // when the page checks it. Added once: a second opening must not check twice per release.
    if (pointerUpListener == 0 && gameController != nullptr &&
        gameController->inputController != nullptr) {
        // The listener is not taken off on closing, so it holds the popup weakly and does nothing
        // once the popup is destroyed.
        engine::Weak<HowToPopup> self(this);
        pointerUpListener = gameController->inputController->PointerUpHandler.Add(
            [self](engine::PointerEventData& eventData) {
                if (HowToPopup* popup = self.Get())
                    popup->OnPointerUp(eventData);
            });
    }
}

void HowToPopup::OnEnable() {
    CallbackPopup::OnEnable();
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowTexts(); }, this);
}

void HowToPopup::OnDisable() {
    CallbackPopup::OnDisable();
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
    // Only a hide that follows Enter gives the settings back; any other would overwrite them with
    // stale values.
    if (!holdingSettings)
        return;
    holdingSettings = false;
    NonogramSetting::LifeMode = beforeAutoCheck;
    NonogramSetting::AutoCross = beforeAutoFill;
    NonogramSetting::MapColor = beforeMapColor;
}

void HowToPopup::OpenPage() {
    FitBoardFrames();
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->SetActive(static_cast<int>(i) == currentPage);
    if (pageNumber != nullptr)
        pageNumber->text = std::to_string(currentPage + 1) + " / " + std::to_string(pages.size());
    ShowNextButtonText();
}

void HowToPopup::OnSkipButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("skip")});
}

void HowToPopup::NextButton() {
    SoundMgr::Instance()->PlayButtonSound();
    OpenNextPage();
}

void HowToPopup::OpenNextPage() {
    if (currentPage >= static_cast<int>(pages.size()) - 1) {
        Close();
        return;
    }
    ++currentPage;
    OpenPage();
}

const std::vector<engine::Vector2Int>& HowToPopup::GetCurrentCheckLine() const {
    return checkLines.at(currentPage);
}

void HowToPopup::OnPointerUp(engine::PointerEventData&) {
    HowToCheck();
}

// The first incomplete line ends the check. One release turns at most one page: lines of the next
// page that are already complete are only looked at on the next release.
void HowToPopup::HowToCheck() {
    // The board's release handler stays subscribed after the tutorial closed.
    if (!IsShowing() || gameController == nullptr ||
        gameController->logicGroupController == nullptr)
        return;
    const Nonogram::LogicGroupController& lines = *gameController->logicGroupController;
    for (const engine::Vector2Int entry : GetCurrentCheckLine()) {
        if (entry.x != -1 && !lines.GetVerticalLogicGroupCompleted(entry.x))
            return;
        if (entry.y != -1 && !lines.GetHorizontalLogicGroupCompleted(entry.y))
            return;
    }
    OpenNextPage();
}

bool HowToPopup::CanTouch(engine::Vector2 screenPos) const {
    for (const engine::RectTransform* mask : masks) {
        // Masks of hidden pages are still in the list, so only those active in the hierarchy
        // count.
        if (mask->gameObject()->activeInHierarchy() && mask->WorldRect().Contains(screenPos))
            return false;
    }
    return true;
}

void HowToPopup::FitBoardFrames() {
    if (gameController == nullptr || gameController->inputController == nullptr ||
        gameController->inputController->inputField == nullptr)
        return;
    // All frames are fitted, not just the current page's. A board 300 wide under a parent scaled
    // by 1.5 gives a frame width of 200, which covers the same 300 on screen.
    const engine::Rect board = gameController->inputController->inputField->WorldRect();
    for (engine::RectTransform* frame : boardFrames) {
        const engine::RectTransform* parent = frame->parent();
        const engine::Vector2 scale =
            parent != nullptr ? parent->lossyScale() : engine::Vector2{1, 1};
        if (scale.x == 0 || scale.y == 0)
            continue;
        frame->anchorMin = frame->anchorMax = frame->pivot = {0.5f, 0.5f};
        frame->sizeDelta = {board.width / scale.x, board.height / scale.y};
        frame->SetPosition({board.center().x, board.center().y, 0});
    }
}

}  // namespace Quillfen::Tumblewick
