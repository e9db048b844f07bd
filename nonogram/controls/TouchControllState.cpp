/*
 * Turns one finger's drag into a run of cells and hands it to the logic checker. Enter keeps the
 * pointer record and draws the pressed cell, drag events redraw the run, and Exit applies or drops
 * it. The run is not stored: each step works it out again from the press and current positions,
 * through GetTouchIndex and then DirAndLengthCalculate. The redraw reads the run's end from
 * LAST_TOUCH_CELL_INDEX, so that index has to be set before SetHighlightImageSizeAndPos is called.
 */
#include "nonogram/controls/TouchControllState.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "nonogram/CellBoard.h"
#include "nonogram/GameController.h"
#include "nonogram/IStageCatalogue.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/controls/ITutorialPopup.h"
#include "nonogram/controls/InputController.h"
#include "nonogram/controls/TouchInfoImage.h"

namespace Quillfen::Nonogram {

namespace {

bool PlayingHowTo() {
    return IStageCatalogue::HasCurrent() && IStageCatalogue::Current().PlayHowTo();
}

}  // namespace

void TouchControllState::Init(StateMachine::IStateMachineBase& stateMachine) {
    ControllState::Init(stateMachine);
    if (PlayingHowTo()) {
        gameController->inputController->DragHandler.Add(
            [this](engine::PointerEventData& e) { OnDragInHwoTo(e); }, this);
    } else {
        gameController->inputController->DragHandler.Add(
            [this](engine::PointerEventData& e) { OnDrag(e); }, this);
    }
    LAST_TOUCH_CELL_INDEX = {0, 0};
}

void TouchControllState::Enter(const StateMachine::StateArgs& args) {
    ControllState::Enter(args);
    eventData = nullptr;
    if (!args.empty()) {
        // The pointer form of any_cast gives null instead of throwing when the argument holds
        // another type, which leaves eventData null.
        if (auto* record = std::any_cast<engine::PointerEventData*>(&args[0]))
            eventData = *record;
    }
    if (touchInfoImage != nullptr)
        touchInfoImage->gameObject()->SetActive(!PlayingHowTo());
    // No clamped cell is (-1, -1), so the first redraw of a drag is never skipped as unchanged.
    beforeClampLastTouchIndex = {-1, -1};
    useOtherMark = eventData != nullptr && eventData->button == engine::PointerButton::Right;
    if (eventData == nullptr)
        return;
    GetTouchIndex(eventData->pressPosition, LAST_TOUCH_CELL_INDEX);
    gameController->logicGroupController->SetActiveOutline(LAST_TOUCH_CELL_INDEX);
    SetHighlightImageSizeAndPos(LAST_TOUCH_CELL_INDEX, eventData->position);
}

void TouchControllState::OnDrag(engine::PointerEventData& dragData) {
    // Only the finger that started the drag moves the highlight: a release applies that finger's
    // run, whichever finger lifts, so the highlight must show that run and no other finger's.
    if (!gameObject()->activeSelf() || eventData == nullptr ||
        dragData.pointerId != eventData->pointerId)
        return;
    engine::Vector2Int first;
    GetTouchIndex(dragData.pressPosition, first);
    GetTouchIndex(dragData.position, LAST_TOUCH_CELL_INDEX);
    SetHighlightImageSizeAndPos(first, dragData.position);
}

void TouchControllState::OnDragInHwoTo(engine::PointerEventData& dragData) {
    // Over a spot the popup refuses, the highlight stays at the last cell it reached.
    if (!TutorialAllows(dragData.position))
        return;
    OnDrag(dragData);
}

void TouchControllState::Exit(const StateMachine::StateArgs& args) {
    bool apply = false;
    if (!args.empty()) {
        if (const bool* flag = std::any_cast<bool>(&args[0]))
            apply = *flag;
    }
    ControllState::Exit(args);
    if (touchInfoImage != nullptr)
        touchInfoImage->gameObject()->SetActive(false);
    if (apply && eventData != nullptr && IsContainsMapArea(eventData->position) &&
        TutorialAllows(eventData->position)) {
        engine::Vector2Int first;
        engine::Vector2Int length;
        GetTouchIndex(eventData->pressPosition, first);
        GetTouchIndex(eventData->position, LAST_TOUCH_CELL_INDEX);
        // The end cell goes in by value and comes back locked to the run's axis, so the shared
        // index finishes on the run's last cell, not on the cell under the finger.
        const Direction touchDir =
            DirAndLengthCalculate(first, LAST_TOUCH_CELL_INDEX, LAST_TOUCH_CELL_INDEX, length);
        MarkType mark = gameController->CurrentMarkType;
        if (useOtherMark)
            mark = mark == MarkType::O ? MarkType::X : MarkType::O;
        // One of the two lengths is 1 after locking, so the larger is the run's cell count.
        gameController->logicChecker->CheckTouchCells(
            Move{touchDir, first, std::max(length.x, length.y), mark});
    }
    gameController->logicGroupController->SetActiveOutline({-1, -1});
    eventData = nullptr;
    useOtherMark = false;
}

void TouchControllState::GetTouchIndex(engine::Vector2 touchPos,
                                       engine::Vector2Int& touchCellIndex) const {
    engine::Vector2 local;
    // Only the local point is used; a touch outside the rectangle is pulled to the nearest edge
    // cell by the clamp. With 40-unit cells, local x 130 gives floor(3.25) = 3, and -10 gives -1,
    // clamped to 0. Needs a nonzero cell size and a board at least one cell wide and high.
    gameController->inputController->IsContainsInRect(touchPos, local);
    const float cellSize = gameController->cellSize;
    const int x = static_cast<int>(std::floor(local.x / cellSize));
    const int y = static_cast<int>(std::floor(local.y / cellSize));
    touchCellIndex = {std::clamp(x, 0, gameController->width - 1),
                      std::clamp(y, 0, gameController->height - 1)};
}

Direction TouchControllState::DirAndLengthCalculate(engine::Vector2Int firstTouchIndex,
                                                    engine::Vector2Int lastTouchIndex,
                                                    engine::Vector2Int& clampLastTouchIndex,
                                                    engine::Vector2Int& length) {
    const engine::Vector2Int first = firstTouchIndex;
    engine::Vector2Int clamp = lastTouchIndex;
    length = {std::abs(lastTouchIndex.x - first.x) + 1, std::abs(lastTouchIndex.y - first.y) + 1};
    // From (2, 3) to (6, 4) the lengths are (5, 2), so y is locked: end (6, 3), length (5, 1),
    // Right. From (2, 3) to (4, 5) they tie at (3, 3), so x is locked: end (2, 5), length (1, 3),
    // Up.
    if (length.y < length.x) {
        length.y = 1;
        clamp.y = first.y;
    } else {
        length.x = 1;
        clamp.x = first.x;
    }
    clampLastTouchIndex = clamp;
    // A horizontal run is at least two cells long, so equal x means a vertical run or a single
    // cell.
    if (clamp.x == first.x)
        return first.y < clamp.y ? Direction::Up : Direction::Down;
    return first.x < clamp.x ? Direction::Right : Direction::Left;
}

void TouchControllState::SetHighlightImageSizeAndPos(engine::Vector2Int firstTouchIndex,
                                                     engine::Vector2 touchPosition) {
    engine::Vector2Int clamp;
    engine::Vector2Int length;
    DirAndLengthCalculate(firstTouchIndex, LAST_TOUCH_CELL_INDEX, clamp, length);
    // While the locked end stays on the same cell there is no redraw and no feedback; only the
    // label goes on following the finger.
    if (clamp != beforeClampLastTouchIndex) {
        const float cellSize = gameController->cellSize;
        if (highlightImage != nullptr) {
            // The smaller index is the lower-left corner even when the run goes left or down: from
            // x 5 to x 2 with 40-unit cells, it starts at 80 and is 160 wide.
            highlightImage->anchoredPosition = {std::min(firstTouchIndex.x, clamp.x) * cellSize,
                                                std::min(firstTouchIndex.y, clamp.y) * cellSize};
            highlightImage->sizeDelta = {length.x * cellSize, length.y * cellSize};
        }
        gameController->logicGroupController->SetActiveOutline(clamp);
        beforeClampLastTouchIndex = clamp;
        PlayFeedback();
    }
    if (touchInfoImage != nullptr && touchInfoImage->gameObject()->activeSelf()) {
        touchInfoImage->SetPosition({touchPosition.x, touchPosition.y, 0});
        if (IsContainsMapArea(touchPosition)) {
            // Formatted on the stack: a held drag allocates nothing.
            char digits[12];
            // to_chars adds no terminator, so the text's length is taken from end.ptr. Twelve
            // characters hold any 32-bit int, sign included.
            auto end = std::to_chars(digits, digits + sizeof digits, std::max(length.x, length.y));
            touchInfoImage->SetText({digits, static_cast<size_t>(end.ptr - digits)});
        } else {
            touchInfoImage->SetText("X");
        }
    }
}

bool TouchControllState::IsContainsMapArea(engine::Vector2 touchPosition) const {
    Direction dir = Direction::None;
    if (gameController->inputController->IsContainsMapArea(touchPosition, dir))
        return true;
    return !HasAny(dir, Direction::Left | Direction::Up);
}

bool TouchControllState::TutorialAllows(engine::Vector2 position) const {
    // An empty std::function would throw when called, so it is tested before the call below.
    if (!PlayingHowTo() || !currentTutorialPopup)
        return true;
    const ITutorialPopup* tutorial = currentTutorialPopup();
    return tutorial == nullptr || tutorial->CanTouch(position);
}

}  // namespace Quillfen::Nonogram
