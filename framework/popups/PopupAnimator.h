// Opening and closing a popup of a machine with an animation; shared by PopupStateMachine and
// PopupMgr. Unknown ids throw std::out_of_range.
#pragma once

#include <memory>
#include <string>

#include "framework/popups/IPopupAnimation.h"
#include "framework/popups/Popup.h"

namespace Quillfen::Popups {

class PopupAnimator {
public:
    // Opens the popup, gives it `animation` (disposing its last one) and plays it forwards.
    // Throws std::invalid_argument for no animation, before anything opens.
    static void EnterWithAnimation(Popup::PopupMachine& machine, const std::string& popupID,
                                   std::shared_ptr<IPopupAnimation> animation,
                                   const StateMachine::StateArgs& args);
    // Nothing for a popup that is not open. One with an animation stays open and visible until
    // the animation has played backwards, then is closed with `args`; one without closes now.
    static void ExitWithAnimation(Popup::PopupMachine& machine, const std::string& popupID,
                                  const StateMachine::StateArgs& args);
};

}  // namespace Quillfen::Popups
