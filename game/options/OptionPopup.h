// The popup "Option", opened from the menu and from the puzzle: one row per player setting, each
// a button with an on/off mark, and a row that changes the language between English and Korean
// (showing the current one by its own name). Music, sound effects, dark mode, the language and
// ads are stored as soon as they change; life mode, auto-cross and vibration only when the popup is
// left through its exit button (which reports "exit"), so leaving by the back key keeps them for
// this run only.
//
// The stored dark-mode choice is applied when the game starts (a player who chose the dark look
// should not meet the light one at the next start) and again whenever the popup is set up.
//
// The keys list opens over it as a popup of its own: registering this popup registers
// `keysPopup` with the same machine, so every scene with the options has the list too.
#pragma once

#include "engine/ui/Text.h"
#include "framework/popups/CallbackPopup.h"
#include "game/options/KeysPopup.h"
#include "game/options/OptionToggle.h"

namespace Quillfen::Palomir {

class OptionPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "Option";
    static constexpr const char* DARK_MODE_KEY = "DarkMode";

    OptionToggle* bgmCheckMark = nullptr;
    OptionToggle* efxCheckMark = nullptr;
    OptionToggle* vibrationCheckMark = nullptr;
    OptionToggle* autocheckCheckMark = nullptr;
    OptionToggle* autoFillCheckMark = nullptr;
    OptionToggle* darkModeCheckMark = nullptr;
    // Shown while the house ads are allowed (the ad service's "AdsOff" preference is not set).
    OptionToggle* adsCheckMark = nullptr;
    // The name of the current language, in that language.
    engine::Text* languageName = nullptr;
    KeysPopup* keysPopup = nullptr;

    // Sets the dark-mode switch from the stored choice (light when none is stored).
    static void ApplyStoredDarkMode();

    void Init(StateMachine::IStateMachineBase& machine) override;
    void Enter(const StateMachine::StateArgs& args) override;

    void OnBGMToggleClick();
    void OnSoundButtonClick();
    void OnVibrationButtonClick();
    void OnAutoCheckButtonClick();
    void OnAutoFillButtonClick();
    void OnDarkModeButtonClick();
    void OnLanguageButtonClick();
    void OnAdsButtonClick();
    void OnKeysButtonClick();
    void OnExitButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void ShowLanguage();
};

}  // namespace Quillfen::Palomir
