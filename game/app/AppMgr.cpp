/*
 * Carries the application from set-up to leaving. Init reads the stores and puts the shared
 * services in place, and Start then begins music and the delayed banner. Update polls the keys
 * each frame and sends Escape down a chain that ends at the first taker: an ad, an open popup,
 * then escapeAction. Pause and quit both end in Leave, which lets the receivers store their state
 * before the save is written.
 */
#include "game/app/AppMgr.h"

#include "engine/Engine.h"
#include "engine/ads/Ads.h"
#include "engine/device/Device.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/sound/SoundMgr.h"
#include "framework/storage/SaveFailureNotice.h"
#include "framework/utilities/RoutineHelper.h"
#include "game/app/HouseAds.h"
#include "game/app/SaveMgr.h"
#include "game/options/OptionPopup.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Palomir {

using engine::KeyCode;
using Language = Localization::LocalizationMgr::Language;

AppMgr::AppMgr() {
    // Made, not found: the loading scene creates the manager so that its set-up runs before
    // the menu's objects wake.
    LazyInit = false;
}

void AppMgr::Init() {
    SaveFailureNotice::Install();
    engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SaveMgr::Instance().Load();
    Nonogram::NonogramProgressSaveController::Instance().LoadSaveData();
    Nonogram::NonogramSetting::LoadSettings();
    OptionPopup::ApplyStoredDarkMode();
    engine::Device::PrepareVibration();
    HouseAds::Install();
}

void AppMgr::Start() {
    StartRoutine(RoutineHelper::RunAfterDelay(BANNER_DELAY, [this] { ShowBanner(); }));
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayMusic(sound->bgm, true);
}

void AppMgr::ShowBanner() {
    GoogleMobileAdsMgr::Instance()->ShowBannerAD();
}

void AppMgr::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    if (input.GetKeyDown(KeyCode::Escape))
        HandleBackKey();
    // Separate tests, not a chain: with two number keys pressed in one frame both calls are made,
    // the higher number's last.
    if (input.GetKeyDown(KeyCode::Alpha1))
        Localization::LocalizationMgr::Instance()->ChangeLanguage(Language::English);
    if (input.GetKeyDown(KeyCode::Alpha2))
        Localization::LocalizationMgr::Instance()->ChangeLanguage(Language::Korean);
    if (input.GetKeyDown(KeyCode::Alpha3))
        Localization::LocalizationMgr::Instance()->ChangeLanguage(Language::Japanese);
}

void AppMgr::HandleBackKey() {
    // An ad covers everything: the key is its close button, and reaches nothing beneath.
    if (engine::Ads::BackKey())
        return;
    // The active scene is walked first, so this is the scene's own popup machine.
    auto machines = engine::Engine::Current().FindObjectsOfType<Popups::PopupStateMachine>();
    // Only the first machine is asked. Having no machine, or one with no current popup, lets the
    // key through to escapeAction.
    if (!machines.empty()) {
        if (Popups::Popup* open = machines.front()->stateMachine.CurrentState()) {
            open->Close();
            return;
        }
    }
    escapeAction.Invoke();
}

void AppMgr::OnApplicationPause(bool paused) {
    // Coming back (false) needs no work.
    if (paused)
        Leave();
}

void AppMgr::OnApplicationQuit() {
    MonoSingleton<AppMgr>::OnApplicationQuit();
    Leave();
}

void AppMgr::Leave() {
    // A pause followed by a quit runs this twice, so receivers must bear being called again.
    applicationLeaveAction.Invoke();
    SaveMgr::Instance().Save();
}

}  // namespace Quillfen::Palomir
