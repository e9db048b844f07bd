// The popup "MapView": the colour picture and the name of the catalogue's active stage, a
// solved normal stage, with a button to play it again. The name follows a change of language.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popups/Popup.h"

namespace Quillfen::Palomir {

class MapViewPopup : public Popups::Popup {
public:
    // Both belong to the popup's object tree.
    engine::Image* mapImage = nullptr;
    engine::Text* nameText = nullptr;

    void Enter(const StateMachine::StateArgs& args) override;
    // Closes the popup and loads "Play" with the same stage.
    void OnReplayButtonClick();
    // Closes the popup with the button sound; the close button and the back key call it.
    void Close() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowName();
};

}  // namespace Quillfen::Palomir
