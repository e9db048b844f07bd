/*
 * Gathers cell changes into one step per frame and moves whole steps between an undo stack and a
 * redo stack. AddMotion fills the open step, EndOfFrame passes it to AddMotions, and each button
 * takes a step from one stack, puts it on the other and replays it on the board through
 * SetMotions. Init needs gameController to be set, because it subscribes to it and applies the
 * life mode, which in free mode starts with both stacks empty.
 */
#include "nonogram/UndoController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

// Works from the targets remembered at the last Init, not from the public pointers, which may have
// been reassigned since. A weak reference that no longer yields a target is skipped.
void UndoController::Unsubscribe() {
    if (GameController* controller = subscribedTo.Get())
        controller->lifeModeChangedAction.RemoveOwner(this);
    if (engine::Button* button = connectedUndo.Get())
        button->onClick.RemoveOwner(this);
    if (engine::Button* button = connectedRedo.Get())
        button->onClick.RemoveOwner(this);
}

void UndoController::Init() {
    // Dropping the old listeners first lets Init run again without one press undoing two steps.
    Unsubscribe();
    connectedUndo = undoButton;
    connectedRedo = redoButton;
    if (undoButton != nullptr)
        undoButton->onClick.Add([this] { UndoButtonClick(); }, this);
    if (redoButton != nullptr)
        redoButton->onClick.Add([this] { RedoButtonClick(); }, this);
    subscribedTo = gameController;
    gameController->lifeModeChangedAction.Add([this](bool isOn) { LifeModeChanged(isOn); }, this);
    LifeModeChanged(NonogramSetting::LifeMode);
}

void UndoController::OnDestroy() {
    Unsubscribe();
}

void UndoController::AddMotion(const MessageData& messageData) {
    currentMotions.push_back(messageData);
}

void UndoController::EndOfFrame() {
    // A frame without changes must not close a step: it would push an empty undo step and wipe the
    // redo stack.
    if (currentMotions.empty())
        return;
    AddMotions(currentMotions);
    currentMotions.clear();
}

void UndoController::AddMotions(const Motions& motions) {
    // The undone steps were recorded against a board that this new step has just changed, so they
    // can no longer be replayed.
    nextMotions.clear();
    prevMotions.push_back(motions);
    SetInteractable(undoButton, true);
    SetInteractable(redoButton, false);
}

void UndoController::UndoButtonClick() {
    if (prevMotions.empty())
        return;
    // With steps A and B on the undo stack, this leaves A there, puts B on the redo stack and
    // reverts B.
    nextMotions.push_back(std::move(prevMotions.back()));
    prevMotions.pop_back();
    SetMotions(nextMotions.back(), true);
    SetInteractable(redoButton, true);
    if (prevMotions.empty())
        SetInteractable(undoButton, false);
    if (playButtonSound)
        playButtonSound();
}

void UndoController::RedoButtonClick() {
    if (nextMotions.empty())
        return;
    prevMotions.push_back(std::move(nextMotions.back()));
    nextMotions.pop_back();
    SetMotions(prevMotions.back(), false);
    SetInteractable(undoButton, true);
    if (nextMotions.empty())
        SetInteractable(redoButton, false);
    if (playButtonSound)
        playButtonSound();
}

void UndoController::SetMotions(const Motions& motions, bool isUndo) {
    LogicChecker& checker = *gameController->logicChecker;
    LogicGroupController& lines = *gameController->logicGroupController;
    // The auto-crosses of the step are records of it, so the lines are checked without crossing.
    const auto replay = [&](const MessageData& motion) {
        checker.ChangeCellState(motion.x, motion.y,
                                isUndo ? motion.prevCellState : motion.cellState, false);
        lines.VerticalCompleteCheck(motion.x, false);
        lines.HorizontalCompleteCheck(motion.y, false);
    };
    // A step can change one cell twice (a hint fills a cell that its own auto-cross crossed just
    // before), so undo walks it backwards to reach the state before the step's first change.
    if (isUndo) {
        // For a cell that went from None to cross and then to filled, walking backwards writes
        // cross and then None; walking forwards would end on cross.
        for (auto it = motions.rbegin(); it != motions.rend(); ++it)
            replay(*it);
    } else {
        for (const MessageData& motion : motions)
            replay(motion);
    }
    // One apply after the loop covers all cells of the step.
    gameController->nonogramRenderer->TextureApply();
}

void UndoController::LifeModeChanged(bool isOn) {
    if (isOn) {
        // The history stays but stops growing, and no step closes while the panel is hidden.
        gameObject()->SetActive(false);
        return;
    }
    SetInteractable(undoButton, false);
    SetInteractable(redoButton, false);
    gameObject()->SetActive(true);
    // Changes already gathered in this frame go too, or they would become the first step of the
    // new history.
    currentMotions.clear();
    nextMotions.clear();
    prevMotions.clear();
}

void UndoController::SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr)
        button->interactable = interactable;
}

}  // namespace Quillfen::Nonogram
