// The popup "BackgroundSelect": one button per background choice, a marker on the chosen one.
// A choice is applied to every background image and written to save.dat at once. `buttons` must
// hold an entry for every index that can be saved; a saved index without one (a damaged save)
// shows no marker until the player picks a choice.
#pragma once

#include <vector>

#include "engine/RectTransform.h"
#include "framework/popups/CallbackPopup.h"

namespace Quillfen::Palomir {

class BackgroundSelectPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "BackgroundSelect";

    // The choice buttons, each at the position of its index.
    std::vector<engine::RectTransform*> buttons;
    engine::RectTransform* selectMark = nullptr;

    void OnBackgroundButtonClick(int index);
    void OnBackButtonClick();

protected:
    void OnEnable() override;

private:
    void MarkChoice(int index);
};

}  // namespace Quillfen::Palomir
