// Opens the game's popups the way the player sees them open: the panel grows from nothing to
// its full size (ScaleTweenPopupAnimation). A popup that is already open is left as it is, with
// no second opening played over it.
#pragma once

#include <string>

#include "framework/popups/Popup.h"

namespace Quillfen::Palomir {

class PopupOpener {
public:
    // Throws std::out_of_range for an id that is not registered, as opening without it does.
    static void Open(Popups::Popup::PopupMachine& machine, const std::string& popupID,
                     const StateMachine::StateArgs& args = {});
};

}  // namespace Quillfen::Palomir
