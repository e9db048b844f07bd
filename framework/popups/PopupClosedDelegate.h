// The result callback of a CallbackPopup: told the popup's result string when it closes, or
// nothing (std::nullopt) when it closed without a choice.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quillfen::Popups {

using PopupClosedDelegate = std::function<void(const std::optional<std::string>& message)>;

}  // namespace Quillfen::Popups
