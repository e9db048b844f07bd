// Implemented by a component that wants to know when the pointer that went down over the object was
// released or cancelled. The event system sends it to the first object up the hierarchy from the
// raycast hit that has such a component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
