// Implemented by a component that wants to know when the pointer that pressed the object started to
// move. The event system sends it to the first object up the hierarchy from the raycast hit that
// has such a component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
