// Something that plays forwards and backwards and says when each play has finished:
// OnAnimationStart once a forward play has finished (the thing is fully shown), OnAnimationEnd
// once a backward play has rewound to the start (it is fully gone).
#pragma once

#include "engine/Event.h"

namespace Quillfen {

class IAnimation {
public:
    virtual ~IAnimation() = default;

    engine::Event<> OnAnimationStart;
    engine::Event<> OnAnimationEnd;

    virtual void PlayForward() = 0;
    virtual void PlayBackward() = 0;
};

}  // namespace Quillfen
