// What the event system tells a handler about one pointer: where it is, where it went down, how
// far it moved since the last event, and which objects took its press and its drag.
#pragma once

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

struct PointerEventData {
    int pointerId = MOUSE_POINTER_ID;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 pressPosition;  // where this pointer went down
    Vector2 delta;          // movement since the previous event of this pointer
    PointerButton button = PointerButton::Left;
    Weak<GameObject> pointerPress;           // the object that received the down
    Weak<GameObject> pointerDrag;            // the object that receives the drag
    Weak<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer now
    bool dragging = false;
    // False once the press can no longer become a click (the pointer left the pressed object,
    // or a drag went to another object).
    bool eligibleForClick = false;
    // A down handler may clear this so that its drag begins with the first move.
    bool useDragThreshold = true;
};

}  // namespace engine
