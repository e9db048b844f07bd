/*
 * Carries a callback from the opening of a popup to its closing. Enter takes it from the first
 * argument, and Exit turns its own first argument into an optional message for it.
 */
#include "framework/popups/CallbackPopup.h"

#include <any>
#include <optional>
#include <string>

namespace Quillfen::Popups {

void CallbackPopup::Enter(const StateMachine::StateArgs& args) {
    Popup::Enter(args);
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* callback = args.empty() ? nullptr : std::any_cast<PopupClosedDelegate>(&args[0]);
    popupClosedDelegate = callback != nullptr ? *callback : nullptr;
}

void CallbackPopup::Exit(const StateMachine::StateArgs& args) {
    // Hiding comes first; done after the callback, it would hide a popup the callback had just
    // reopened.
    Popup::Exit(args);
    std::optional<std::string> message;
    if (!args.empty()) {
        if (const auto* text = std::any_cast<std::string>(&args[0])) {
            message = *text;
        } else if (const auto* literal = std::any_cast<const char*>(&args[0]);
                   literal != nullptr && *literal != nullptr) {
            message = *literal;
        }
    }
    if (!popupClosedDelegate)
        return;
    // A copy, because the callback may open this popup again and replace its own slot.
    PopupClosedDelegate callback = popupClosedDelegate;
    callback(message);
}

}  // namespace Quillfen::Popups
