// Implemented by a component that wants to know when the pointer came over the object. The event
// system sends it to the first object up the hierarchy from the raycast hit that has such a
// component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
