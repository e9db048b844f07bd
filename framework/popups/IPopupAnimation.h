// An opening and closing animation of a popup's content. Init builds it for one popup; Dispose
// stops it for good and forgets its listeners. It belongs to the popup it was last given to.
#pragma once

#include "framework/popups/IAnimation.h"

namespace Quillfen::Popups {

class Popup;

class IPopupAnimation : public IAnimation {
public:
    // Throws std::invalid_argument when the popup has no content to animate.
    virtual void Init(Popup& popup) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Quillfen::Popups
