#include "game/play/PlayController.h"

#include "engine/Engine.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/popups/PopupClosedDelegate.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Palomir {

namespace {

constexpr const char* MAIN_SCENE = "Main";
constexpr const char* PLAY_SCENE = "Play";

void LoadScene(const char* name) {
    engine::Engine::Current().LoadScene(name);
}

// The player leaves or restarts a puzzle: a paced interstitial, which the manager may drop.
void RequestInterstitial() {
    GoogleMobileAdsMgr::Instance()->ShowDelayInterstitial();
}

}  // namespace

void PlayController::Start() {
    gameController->Init();
    screenController->Enter(PLAY_SCREEN, {});
    if (NonogramMgr::Instance()->playHowTo) {
        popupStateMachine->Enter(
            HOW_TO_POPUP,
            {Popups::PopupClosedDelegate(
                 [this](const std::optional<std::string>& result) { OnHowToPopupClose(result); }),
             gameController});
    }
}

void PlayController::OnComplete() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayOneShot(sound->clear);
    screenController->ChangeState(COMPLETE_SCREEN, {});
}

void PlayController::OnFail() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayOneShot(sound->fail);
    popupStateMachine->Enter(
        FAIL_POPUP, {Popups::PopupClosedDelegate([this](const std::optional<std::string>& result) {
            OnFailPopupClose(result);
        })});
}

void PlayController::OnOptionButtonClick() {
    popupStateMachine->Enter(
        OPTION_POPUP,
        {Popups::PopupClosedDelegate(
            [this](const std::optional<std::string>& result) { OnSettingPopupClose(result); })});
    SoundMgr::Instance()->PlayButtonSound();
}

void PlayController::OnBackButtonClick() {
    if (gameController->gameState != Nonogram::GameController::GameState::Play)
        return;
    popupStateMachine->Enter(
        PAUSE_POPUP, {Popups::PopupClosedDelegate([this](const std::optional<std::string>& result) {
            OnStopPopupClose(result);
        })});
    SoundMgr::Instance()->PlayButtonSound();
}

void PlayController::OnStopPopupClose(const std::optional<std::string>& result) {
    if (result == "list") {
        gameController->SaveProgress();
        LoadScene(MAIN_SCENE);
        RequestInterstitial();
    } else if (result == "replay") {
        gameController->DeleteProgress();
        LoadScene(PLAY_SCENE);
        RequestInterstitial();
    }
}

void PlayController::OnFailPopupClose(const std::optional<std::string>& result) {
    // The game controller removed the stage's record when the puzzle failed, so there is nothing
    // to keep or discard here.
    if (result == "list") {
        LoadScene(MAIN_SCENE);
        RequestInterstitial();
    } else if (result == "replay") {
        LoadScene(PLAY_SCENE);
        RequestInterstitial();
    } else if (result == "reward") {
        gameController->RewardAndPlay();
    }
}

void PlayController::OnSettingPopupClose(const std::optional<std::string>&) {
    gameController->OnLifeModeChanged(Nonogram::NonogramSetting::LifeMode);
}

void PlayController::OnHowToPopupClose(const std::optional<std::string>& result) {
    if (result == "skip")
        LoadScene(MAIN_SCENE);
}

}  // namespace Quillfen::Palomir
