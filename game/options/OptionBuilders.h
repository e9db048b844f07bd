// Builders for the options part of the scenes: the popups "Option" and "BackgroundSelect" (both
// built hidden; register them with the scene's PopupStateMachine) and the background view.
//
//   Popup* option = BuildOptionPopup(canvas);
//   Popup* backgrounds = BuildBackgroundSelectPopup(canvas);
//   BuildBackground(screen);  // first, so everything else draws over it
#pragma once

#include "engine/GameObject.h"
#include "game/options/BackgroundSelectPopup.h"
#include "game/options/OptionPopup.h"

namespace Quillfen::Palomir {

// "Option": its rows "BGMToggle", "SoundButton", "VibrationButton", "AutoCheckButton",
// "AutoFillButton", "DarkModeButton", "AdsButton" and "KeysButton" (opens the keys list) under
// "Panel", and "ExitButton"; then its keys list "Keys" beside it under `parent`.
OptionPopup* BuildOptionPopup(engine::GameObject* parent);
// "BackgroundSelect": "BackgroundButton0" to "BackgroundButton2" under "Panel", the marker
// "SelectMark" under the chosen one, and "BackButton".
BackgroundSelectPopup* BuildBackgroundSelectPopup(engine::GameObject* parent);
// "Background" over the whole parent: the plain ground, the chosen picture "Picture" and its
// "Bottom" picture, and a shade that dims both in the dark mode.
engine::GameObject* BuildBackground(engine::GameObject* parent);

}  // namespace Quillfen::Palomir
