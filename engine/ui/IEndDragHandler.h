// Implemented by a component that wants to know when the drag of the pointer ended with its release
// or cancel. The event system sends it to the first object up the hierarchy from the raycast hit
// that has such a component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
