/*
 * Runs the options popup: entering it copies the current settings onto the marks, and each click
 * handler flips one setting, slides its mark to the new value and plays the button sound. The
 * values live in SoundMgr, NonogramSetting, DarkMode, the stored preferences and LocalizationMgr
 * rather than here, so the marks are only a view and are set again on every Enter. Init also
 * registers the keys list, which OnKeysButtonClick needs in order to open it.
 */
#include "game/options/OptionPopup.h"
#include "game/ui/PopupOpener.h"

#include <string>

#include "engine/Log.h"
#include "engine/ads/Ads.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Palomir {

using Nonogram::NonogramSetting;
using Language = Localization::LocalizationMgr::Language;

void OptionPopup::Init(StateMachine::IStateMachineBase& machine) {
    CallbackPopup::Init(machine);
    // Runs after the base Init, so the check sees the machine this popup has been registered with.
    if (stateMachine != nullptr && keysPopup != nullptr)
        stateMachine->RegisterState(*keysPopup);
}

void OptionPopup::Enter(const StateMachine::StateArgs& args) {
    CallbackPopup::Enter(args);
    SetUp();
}

void OptionPopup::ApplyStoredDarkMode() {
    DarkMode::SetUseDarkMode(PlayerPrefsDatas::GetIntData(DARK_MODE_KEY, 0) != 0);
}

// Uses Show, not Change, so the marks stand at their values at once instead of sliding while the
// popup opens.
void OptionPopup::SetUp() {
    SoundMgr* sound = SoundMgr::Instance();
    bgmCheckMark->Show(sound->IsMusicON());
    efxCheckMark->Show(sound->IsSoundOn());
    autocheckCheckMark->Show(NonogramSetting::LifeMode);
    autoFillCheckMark->Show(NonogramSetting::AutoCross);
    // Has to come before the mark is set: the stored choice replaces the current look, and the
    // mark then reads the result.
    ApplyStoredDarkMode();
    darkModeCheckMark->Show(DarkMode::UseDarkMode());
    vibrationCheckMark->Show(NonogramSetting::UseVibration);
    // Inverted, because the preference says that ads are off while the mark says that they are on.
    adsCheckMark->Show(!engine::Ads::AdsOff());
    ShowLanguage();
}

void OptionPopup::OnEnable() {
    CallbackPopup::OnEnable();
    // The keys 1 and 2 change the language while the popup is open too.
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowLanguage(); }, this);
}

void OptionPopup::OnDisable() {
    CallbackPopup::OnDisable();
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void OptionPopup::ShowLanguage() {
    const bool korean =
        Localization::LocalizationMgr::Instance()->CurrentLanguage() == Language::Korean;
    languageName->text = korean ? "한국어" : "English";
}

void OptionPopup::OnLanguageButtonClick() {
    auto* localization = Localization::LocalizationMgr::Instance();
    // From English, or a language the game has no texts for (shown in English), to Korean.
    localization->ChangeLanguage(
        localization->CurrentLanguage() == Language::Korean ? Language::English : Language::Korean);
    ShowLanguage();
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnBGMToggleClick() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->ToggleMusic();
    // Reads the state back instead of assuming the toggle worked, so the mark shows what SoundMgr
    // reports.
    bgmCheckMark->Change(sound->IsMusicON());
    sound->PlayButtonSound();
}

void OptionPopup::OnSoundButtonClick() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->SetSoundOn(!sound->IsSoundOn());
    efxCheckMark->Change(sound->IsSoundOn());
    // After the switch, so turning effects off is silent and turning them on clicks.
    sound->PlayButtonSound();
}

void OptionPopup::OnVibrationButtonClick() {
    NonogramSetting::UseVibration = !NonogramSetting::UseVibration;
    vibrationCheckMark->Change(NonogramSetting::UseVibration);
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnAutoCheckButtonClick() {
    NonogramSetting::LifeMode = !NonogramSetting::LifeMode;
    autocheckCheckMark->Change(NonogramSetting::LifeMode);
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnAutoFillButtonClick() {
    NonogramSetting::AutoCross = !NonogramSetting::AutoCross;
    autoFillCheckMark->Change(NonogramSetting::AutoCross);
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnDarkModeButtonClick() {
    // The new value is taken once and then used for the live look, the stored preference and the
    // mark, so the three agree.
    const bool dark = !DarkMode::UseDarkMode();
    DarkMode::SetUseDarkMode(dark);
    PlayerPrefsDatas::SetIntData(DARK_MODE_KEY, dark ? 1 : 0);
    darkModeCheckMark->Change(dark);
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnAdsButtonClick() {
    // Holds the new value: with ads allowed AdsOff() is false, so true is stored and the mark
    // slides to off.
    const bool adsOff = !engine::Ads::AdsOff();
    PlayerPrefsDatas::SetBoolData(engine::Ads::ADS_OFF_KEY, adsOff);
    adsCheckMark->Change(!adsOff);
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnKeysButtonClick() {
    if (stateMachine != nullptr && keysPopup != nullptr) {
        PopupOpener::Open(*stateMachine, KeysPopup::POPUP_ID);
    } else {
        engine::Log::Warning("the keys list is not registered; it cannot open");
    }
    SoundMgr::Instance()->PlayButtonSound();
}

void OptionPopup::OnExitButtonClick() {
    // Saved before the machine is checked, so the settings are kept even if the popup cannot
    // close.
    NonogramSetting::SaveSettings();
    if (stateMachine != nullptr) {
        stateMachine->Exit(popupID, {std::string("exit")});
    } else {
        engine::Log::Warning("popup \"" + popupID + "\" is not registered; it cannot close");
    }
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
