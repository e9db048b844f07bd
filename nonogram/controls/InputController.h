// The one receiver of pointer events on the board's touch area, the input field, whose lower-left
// corner is the corner of cell (0, 0). It tracks the fingers that are down on the board and fans
// each event out to the callback lists that the game controller and the touch state install;
// it decides nothing about marking. It also converts between cells and input-field positions.
//
// Sits on the input field's object, which must carry a raycast target so that presses land here.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "nonogram/Direction.h"

namespace Quillfen::Nonogram {

class GameController;

class InputController : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    using PointerEvent = engine::Event<engine::PointerEventData&>;

    GameController* gameController = nullptr;
    engine::RectTransform* inputField = nullptr;
    // Raised on every press and release on the board, tracked or not.
    PointerEvent PointerDownHandler;
    PointerEvent PointerUpHandler;
    // Raised only for drags of pointers that are down on the board.
    PointerEvent DragHandler;
    // Settable; nothing raises them yet.
    std::function<void(float)> OnZoomed;
    std::function<void(engine::Vector2)> OnMoved;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // The lower-left corner of the cell, from the input field's lower-left corner.
    engine::Vector2 CellIndexToInputFieldAnchoredPosition(engine::Vector2Int cellIndex) const;
    // Whether the screen position lies on the board, edges included; `dir` gets the sides of the
    // board the position lies beyond (None on the board, two flags beyond a corner).
    bool IsContainsMapArea(engine::Vector2 position, Direction& dir) const;
    // The screen position measured from the input field's lower-left corner, in its units, and
    // whether it lies on the field (edges included). False with `localPos` untouched when the
    // field has no extent to map through.
    bool IsContainsInRect(engine::Vector2 screenPos, engine::Vector2& localPos) const;

    size_t PointerCount() const { return pointers.size(); }

protected:
    void OnApplicationPause(bool pause) override;

private:
    void AddPointer(engine::PointerEventData& pointerEventData);
    bool HasPointer(const engine::PointerEventData& pointerEventData) const;
    bool RemovePointer(const engine::PointerEventData& pointerEventData);
    void ClearPointers();

    // In order of arrival. The event system keeps each record in place while its pointer is down.
    std::vector<const engine::PointerEventData*> pointers;
};

}  // namespace Quillfen::Nonogram
