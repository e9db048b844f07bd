// A popup that reports one result to whoever opened it. The opener passes a PopupClosedDelegate
// as the first argument of Enter; closing with a std::string (or a string literal) as the first
// argument of Exit reports that string, anything else reports no result. The callback runs once
// per closing, after the popup is hidden, and is kept until the next opening replaces it: opening
// without a callback clears it. Pass the callback as a PopupClosedDelegate, not as a bare lambda,
// or it is not recognised.
#pragma once

#include "framework/popups/Popup.h"
#include "framework/popups/PopupClosedDelegate.h"

namespace Quillfen::Popups {

class CallbackPopup : public Popup {
public:
    PopupClosedDelegate popupClosedDelegate;

    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;
};

}  // namespace Quillfen::Popups
