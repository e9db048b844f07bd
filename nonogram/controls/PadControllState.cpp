/*
 * Turns presses of the direction buttons into cursor steps and, while O or X is held, into marks.
 * A press arrives through the callbacks added in Init and is remembered by Hold; Update then
 * repeats the step until PadButtonUp or Exit drops the remembered button. The cursor's cell is the
 * static index of the touch state, so a step here changes it for touch as well. When a step and a
 * mark fall together the step comes first, because the mark reads that index.
 */
#include "nonogram/controls/PadControllState.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/controls/PadDirectionButton.h"
#include "nonogram/controls/PressChecker.h"
#include "nonogram/controls/SelectedCellGrid.h"
#include "nonogram/controls/TouchControllState.h"

namespace Quillfen::Nonogram {

void PadControllState::Init(StateMachine::IStateMachineBase& stateMachine) {
    ControllState::Init(stateMachine);
    // Needs the game controller's cell size, so that must be set before the state is initialised.
    selectedCellGrid->Init(gameController->cellSize);
    selectedCellGrid->gameObject()->SetActive(false);
    for (PadDirectionButton* button : padDirectionButtons) {
        button->OnPointerDownCallback.Add([this](PadDirectionButton& b) { PadButtonDown(b); },
                                          this);
        button->OnPointerUpCallback.Add([this](PadDirectionButton& b) { PadButtonUp(b); }, this);
    }
}

void PadControllState::CellSizeChanged() {
    selectedCellGrid->Init(gameController->cellSize);
    selectedCellGrid->SetPositionWithIndex(TouchControllState::LAST_TOUCH_CELL_INDEX);
}

void PadControllState::Enter(const StateMachine::StateArgs& args) {
    ControllState::Enter(args);
    // Placed before it is shown, so the cursor does not appear at the cell it held earlier.
    SetSelectedCellGridPositionWithIndex();
    selectedCellGrid->gameObject()->SetActive(true);
}

void PadControllState::Exit(const StateMachine::StateArgs& args) {
    ControllState::Exit(args);
    selectedCellGrid->gameObject()->SetActive(false);
    activePadDirectionButton = nullptr;
    gameController->logicGroupController->SetActiveOutline({-1, -1});
}

void PadControllState::SetSelectedCellGridPositionWithIndex() {
    selectedCellGrid->SetPositionWithIndex(TouchControllState::LAST_TOUCH_CELL_INDEX);
    gameController->logicGroupController->SetActiveOutline(
        TouchControllState::LAST_TOUCH_CELL_INDEX);
}

void PadControllState::PadButtonDown(PadDirectionButton& button) {
    ControllState* current =
        controllStateMachine != nullptr ? controllStateMachine->CurrentState() : nullptr;
    // True only for a press that takes over from another state or from none.
    const bool becomeCurrent = activePadDirectionButton == nullptr && !gameObject()->activeSelf() &&
                               (current == nullptr || current->controllType != controllType);
    if (becomeCurrent) {
        controllStateMachine->ChangeState(Name(), {});
        // The cursor shows where the last drag ended; it moves only on the next step.
        Hold(button);
        if (IsMarkButtonHeld())
            CheckSelectedCell();
        return;
    }
    Hold(button);
    MoveSelectedCellGrid(button.GetPadDir());
    if (IsMarkButtonHeld())
        CheckSelectedCell();
}

void PadControllState::PadButtonUp(PadDirectionButton& button) {
    // Only the direction held last can end the hold: press Left, then Right, and releasing Left
    // leaves Right repeating.
    if (activePadDirectionButton == nullptr ||
        activePadDirectionButton->GetPadDir() != button.GetPadDir()) {
        return;
    }
    timeAfterPressing = 0;
    isPressing = false;
    activePadDirectionButton = nullptr;
}

void PadControllState::Hold(PadDirectionButton& button) {
    activePadDirectionButton = &button;
    isPressing = true;
    // A new press may mark again even if the previous hold ended on a wrong cell.
    isBeforeWrong = false;
    firstPressTime = static_cast<float>(engine::Time::time());
    timeAfterPressing = 0;
}

void PadControllState::Update() {
    if (activePadDirectionButton == nullptr || !isPressing)
        return;
    if (static_cast<float>(engine::Time::time()) - firstPressTime <= FIRST_MOVE_DELAY)
        return;
    // Counting starts only once FIRST_MOVE_DELAY is over, so the first repeat comes about 0.2 +
    // 0.1 = 0.3 s after the press.
    timeAfterPressing += engine::Time::deltaTime();
    if (timeAfterPressing < MOVE_DELAY)
        return;
    // Keeps the remainder: after 0.13 s, 0.03 s counts towards the next step. A long frame still
    // makes one step, and the rest follows in later frames.
    timeAfterPressing -= MOVE_DELAY;
    MoveSelectedCellGrid(activePadDirectionButton->GetPadDir());
    // After a wrong mark the cursor keeps moving but marks nothing more until the next press.
    if (!isBeforeWrong && IsMarkButtonHeld())
        CheckSelectedCell();
}

void PadControllState::MoveSelectedCellGrid(PadDir padDir) {
    // A reference, so the steps below write straight to the shared index.
    engine::Vector2Int& index = TouchControllState::LAST_TOUCH_CELL_INDEX;
    const int width = gameController->width;
    const int height = gameController->height;
    switch (padDir) {
        case PadDir::Left:
            // With a width of 10, Left from x = 0 goes to 9 and Right from 9 goes to 0; the row
            // stays the same.
            index.x = index.x <= 0 ? width - 1 : index.x - 1;
            break;
        case PadDir::Right:
            index.x = index.x >= width - 1 ? 0 : index.x + 1;
            break;
        case PadDir::Down:
            index.y = index.y <= 0 ? height - 1 : index.y - 1;
            break;
        case PadDir::Up:
            index.y = index.y >= height - 1 ? 0 : index.y + 1;
            break;
    }
    SetSelectedCellGridPositionWithIndex();
}

void PadControllState::CheckSelectedCell() {
    // The result is kept for Update; the feedback follows whatever it is.
    isBeforeWrong =
        gameController->logicChecker->CheckPadCell(TouchControllState::LAST_TOUCH_CELL_INDEX);
    PlayFeedback();
}

bool PadControllState::IsMarkButtonHeld() const {
    return (oButtonPressChecker != nullptr && oButtonPressChecker->IsPressing) ||
           (xButtonPressChecker != nullptr && xButtonPressChecker->IsPressing);
}

}  // namespace Quillfen::Nonogram
