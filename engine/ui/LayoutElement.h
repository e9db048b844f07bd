// Overrides the sizes a layout group reads for its object. A negative value leaves that size to
// the object's content; `ignoreLayout` takes the object out of its parent's layout altogether.
#pragma once

#include "engine/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
