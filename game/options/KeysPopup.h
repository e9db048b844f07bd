// The popup "Keys", opened from the options: what the keyboard and the mouse do, as key caps
// beside the action each one takes, built from PlayKeys so it shows the keys as they are bound.
// Its texts follow the language whenever it opens.
#pragma once

#include "engine/GameObject.h"
#include "framework/popups/CallbackPopup.h"

namespace Quillfen::Palomir {

class KeysPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "Keys";

    void OnCloseButtonClick();

    // Builds the popup hidden under `parent`: "Panel" with "Title", the card "List" with one
    // line per action ("Move" first, then one per PlayKeys line by its name, then "OtherMark"
    // for the right-button drag), each holding its caps in "Keys" and its text in "Action";
    // then "Note" and "CloseButton".
    static KeysPopup* Build(engine::GameObject* parent);
};

}  // namespace Quillfen::Palomir
