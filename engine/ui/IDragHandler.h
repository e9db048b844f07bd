// Implemented by a component that wants to know when the pointer that pressed the object moved,
// every move while it is down. The event system sends it to the first object up the hierarchy from
// the raycast hit that has such a component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
