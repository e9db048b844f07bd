/*
 * Keeps a list of the pointers pressed on the board, forwards their events and maps screen points
 * into the input field. A press lists the pointer and a release removes it; drags pass only in
 * between. A pause empties the list, so a drag under way stays silent until its pointer is pressed
 * again. IsContainsMapArea builds on IsContainsInRect and adds the sides a point lies beyond.
 */
#include "nonogram/controls/InputController.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "nonogram/GameController.h"

namespace Quillfen::Nonogram {

void InputController::OnPointerDown(engine::PointerEventData& eventData) {
    // The highlight follows the finger from the first pixel, not after the tap tolerance.
    eventData.useDragThreshold = false;
    // A pointer id is listed once at most. RemovePointer erases a single match, so a duplicate
    // would let drags through after the release.
    if (pointers.empty() || !HasPointer(eventData))
        AddPointer(eventData);
    PointerDownHandler.Invoke(eventData);
}

void InputController::OnPointerUp(engine::PointerEventData& eventData) {
    // Removed before the listeners run, so a release handler that reads PointerCount no longer
    // counts this pointer.
    RemovePointer(eventData);
    PointerUpHandler.Invoke(eventData);
}

void InputController::OnDrag(engine::PointerEventData& eventData) {
    if (HasPointer(eventData))
        DragHandler.Invoke(eventData);
}

void InputController::OnApplicationPause(bool pause) {
    if (pause)
        ClearPointers();
}

void InputController::AddPointer(engine::PointerEventData& pointerEventData) {
    pointers.push_back(&pointerEventData);
}

bool InputController::HasPointer(const engine::PointerEventData& pointerEventData) const {
    return std::any_of(pointers.begin(), pointers.end(), [&](const engine::PointerEventData* p) {
        return p->pointerId == pointerEventData.pointerId;
    });
}

bool InputController::RemovePointer(const engine::PointerEventData& pointerEventData) {
    auto it =
        std::find_if(pointers.begin(), pointers.end(), [&](const engine::PointerEventData* p) {
            return p->pointerId == pointerEventData.pointerId;
        });
    if (it == pointers.end())
        return false;
    pointers.erase(it);
    return true;
}

void InputController::ClearPointers() {
    pointers.clear();
}

// With a cellSize of 40, cell (3, 2) gives (120, 80).
engine::Vector2 InputController::CellIndexToInputFieldAnchoredPosition(
    engine::Vector2Int cellIndex) const {
    const float cellSize = gameController->cellSize;
    return {cellIndex.x * cellSize, cellIndex.y * cellSize};
}

bool InputController::IsContainsInRect(engine::Vector2 screenPos, engine::Vector2& localPos) const {
    if (inputField == nullptr)
        return false;
    std::optional<engine::Vector2> local = inputField->ScreenPointToLocalPoint(screenPos);
    if (!local)
        return false;
    const engine::Rect rect = inputField->rect();
    // Moves the origin to the field's corner: with a rect position of (-200, -200), the local
    // point (-50, 30) becomes (150, 230).
    localPos = *local - rect.position();
    return localPos.x >= 0 && localPos.x <= rect.width && localPos.y >= 0 &&
           localPos.y <= rect.height;
}

bool InputController::IsContainsMapArea(engine::Vector2 position, Direction& dir) const {
    engine::Vector2 local;
    const bool contains = IsContainsInRect(position, local);
    const engine::Vector2 size =
        inputField != nullptr ? inputField->rect().size() : engine::Vector2{};
    // On a field of 400 by 400, the point (-5, 410) sets Left and Up. The comparisons are strict,
    // so a point exactly on an edge sets no flag, in line with the inclusive test above.
    dir = Direction::None;
    if (local.x < 0)
        dir |= Direction::Left;
    if (local.x > size.x)
        dir |= Direction::Right;
    if (local.y < 0)
        dir |= Direction::Down;
    if (local.y > size.y)
        dir |= Direction::Up;
    return contains;
}

}  // namespace Quillfen::Nonogram
