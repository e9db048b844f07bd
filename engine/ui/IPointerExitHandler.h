// Implemented by a component that wants to know when the pointer left the object, or was lifted off
// it. The event system sends it to the first object up the hierarchy from the raycast hit that has
// such a component.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
