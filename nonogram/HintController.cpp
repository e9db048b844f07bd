/*
 * Spends a hint by correcting a few random cells. A click passes through OnHintButtonClick to
 * UseHint, which picks from the list made by CollectCandidates and sends each correction through
 * the logic checker, as a player's mark would be. The count drops only when UseHint reports
 * success, and SetUI then refreshes the label and disables the button at zero.
 */
#include "nonogram/HintController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

namespace {
constexpr const char* NO_HINT_KEY = "noHint";
}

int HintController::StartHintCount(int boardWidth) {
    switch (boardWidth) {
        case 10:
            return 2;
        case 15:
            return 3;
        case 20:
            return 4;
        default:
            return 1;
    }
}

void HintController::Init(int hintCount) {
    // Leaves the button of an earlier Init first, since a second listener on it would spend two
    // hints per click. The weak reference covers a button destroyed in the meantime.
    if (engine::Button* previous = connectedButton.Get())
        previous->onClick.RemoveOwner(this);
    connectedButton = button;
    if (button != nullptr)
        button->onClick.Add([this] { OnHintButtonClick(); }, this);
    remainingHint = hintCount;
    SetUI();
}

void HintController::OnDestroy() {
    if (engine::Button* connected = connectedButton.Get())
        connected->onClick.RemoveOwner(this);
}

void HintController::SetUI() {
    if (button != nullptr)
        button->interactable = remainingHint > 0;
    if (text != nullptr)
        text->text = std::to_string(remainingHint);
}

void HintController::OnHintButtonClick() {
    // Guards calls that do not come through the button, which is not interactable at zero.
    if (remainingHint < 1)
        return;
    const int changeCellCount = gameController->width >= 10 ? 3 : 2;
    if (UseHint(changeCellCount)) {
        --remainingHint;
        SetUI();
    } else if (showLongToast) {
        showLongToast(NO_HINT_KEY);
    }
    if (playButtonSound)
        playButtonSound();
}

std::vector<UndoController::MessageData> HintController::CollectCandidates() const {
    const LogicChecker& checker = *gameController->logicChecker;
    const NonogramRenderer& renderer = *gameController->nonogramRenderer;
    const bool lifeMode = NonogramSetting::LifeMode;
    std::vector<UndoController::MessageData> candidates;
    for (int y = 0; y < gameController->height; ++y) {
        for (int x = 0; x < gameController->width; ++x) {
            const CellState state = checker.GetCellState(x, y);
            if (renderer.IsColorPixel(x, y)) {
                // A picture cell needs correcting when it is empty or crossed; the correction is a
                // fill in both cases.
                if (state == CellState::Cross || state == CellState::None)
                    candidates.emplace_back(x, y, state, CellState::Color);
            } else if (state == CellState::Color && !lifeMode) {
                // In life mode a fill outside the picture becomes Wrong, a state that is not
                // offered for correction.
                candidates.emplace_back(x, y, state, CellState::Cross);
            }
        }
    }
    return candidates;
}

bool HintController::UseHint(int changeCellCount) {
    std::vector<UndoController::MessageData> candidates = CollectCandidates();
    LogicChecker& checker = *gameController->logicChecker;
    LogicGroupController& lines = *gameController->logicGroupController;
    // The list is gathered once and shrinks by one per round. With two candidates and three
    // changes asked for, the first round corrects one cell, the second finds n == 1 and stops, and
    // the hint still counts as used.
    for (int i = 0; i < changeCellCount; ++i) {
        const size_t n = candidates.size();
        // The last cell to correct is never given away.
        if (n == 0 || (n == 1 && i == 0))
            return false;
        if (n == 1)
            break;
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        const size_t k = pick(random);
        const UndoController::MessageData chosen = candidates[k];
        // Removing the chosen entry keeps a later round from spending a change on the same cell.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
        // Applied to the cell as it is now: an auto-cross of an earlier change of this hint may
        // have crossed it, and then the cross becomes a fill.
        checker.ChangeCellState(chosen.x, chosen.y, chosen.cellState, true);
        // The changed cell belongs to one column and one row, and either may be completed by it.
        lines.VerticalCompleteCheck(chosen.x, true);
        lines.HorizontalCompleteCheck(chosen.y, true);
    }
    // ChangeCellState leaves the texture unapplied, so one call here shows all changes of the
    // hint.
    gameController->nonogramRenderer->TextureApply();
    return true;
}

}  // namespace Quillfen::Nonogram
