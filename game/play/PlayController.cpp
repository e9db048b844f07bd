#include "game/play/PlayController.h"

#include "engine/Engine.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/popups/PopupClosedDelegate.h"
#include "framework/sound/SoundMgr.h"
#include "game/app/AppMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/play/PlayBuilders.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/PopupOpener.h"
#include "nonogram/BoardFit.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Palomir {

namespace {

void LoadScene(const char* name) {
    engine::Engine::Current().LoadScene(name);
}

// The player leaves or restarts a puzzle: a paced interstitial, which the manager may drop.
void RequestInterstitial() {
    GoogleMobileAdsMgr::Instance()->ShowDelayInterstitial();
}

}  // namespace

void PlayController::Start() {
    // The tutorial's panel lies between the board and the pad while it is open.
    if (NonogramMgr::Instance()->playHowTo && gameController->boardFit != nullptr)
        gameController->boardFit->room.height -= HOW_TO_PANEL_HEIGHT + HOW_TO_PANEL_GAP;
    gameController->Init();
    screenController->Enter(PLAY_SCREEN, {});
    if (NonogramMgr::Instance()->playHowTo) {
        PopupOpener::Open(
            popupStateMachine->stateMachine, HOW_TO_POPUP,
            {Popups::PopupClosedDelegate(
                 [this](const std::optional<std::string>& result) { OnHowToPopupClose(result); }),
             gameController});
        // The tutorial plays in free mode, and the screen shows it: no lives, undo and redo.
        gameController->OnLifeModeChanged(Nonogram::NonogramSetting::LifeMode);
    }
}

void PlayController::OnEnable() {
    // Passing this as the owner lets OnDisable remove the callback, which captures the controller
    // and must not outlast its active time.
    if (AppMgr* app = AppMgr::Instance())
        app->applicationLeaveAction.Add(
            [this] {
                // The tutorial is never resumed, so it is not stored either.
                if (!NonogramMgr::Instance()->playHowTo)
                    gameController->SaveProgress();
            },
            this);
}

void PlayController::OnDisable() {
    // The manager may be gone while the application quits.
    if (AppMgr::AppIsQuitting())
        return;
    if (AppMgr* app = AppMgr::Instance())
        app->applicationLeaveAction.RemoveOwner(this);
}

void PlayController::OnComplete() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayOneShot(sound->clear);
    screenController->ChangeState(COMPLETE_SCREEN, {});
}

void PlayController::OnFail() {
    SoundMgr* sound = SoundMgr::Instance();
    sound->PlayOneShot(sound->fail);
    PopupOpener::Open(
        popupStateMachine->stateMachine, FAIL_POPUP,
        {Popups::PopupClosedDelegate(
            [this](const std::optional<std::string>& result) { OnFailPopupClose(result); })});
}

void PlayController::OnOptionButtonClick() {
    PopupOpener::Open(
        popupStateMachine->stateMachine, OPTION_POPUP,
        {Popups::PopupClosedDelegate(
            [this](const std::optional<std::string>& result) { OnSettingPopupClose(result); })});
    SoundMgr::Instance()->PlayButtonSound();
}

void PlayController::OnBackButtonClick() {
    if (gameController->gameState != Nonogram::GameController::GameState::Play)
        return;
    PopupOpener::Open(
        popupStateMachine->stateMachine, PAUSE_POPUP,
        {Popups::PopupClosedDelegate(
            [this](const std::optional<std::string>& result) { OnStopPopupClose(result); })});
    SoundMgr::Instance()->PlayButtonSound();
}

void PlayController::OnStopPopupClose(const std::optional<std::string>& result) {
    // An empty optional equals neither word, so a plain close changes nothing and play goes on.
    if (result == "list") {
        // Stored before the scene change is requested, while this scene's board is still there.
        gameController->SaveProgress();
        LoadScene(SceneNames::MAIN);
        RequestInterstitial();
    } else if (result == "replay") {
        gameController->DeleteProgress();
        LoadScene(SceneNames::PLAY);
        RequestInterstitial();
    }
}

void PlayController::OnFailPopupClose(const std::optional<std::string>& result) {
    // The game controller removed the stage's record when the puzzle failed, so there is nothing
    // to keep or discard here.
    if (result == "list") {
        LoadScene(SceneNames::MAIN);
        RequestInterstitial();
    } else if (result == "replay") {
        LoadScene(SceneNames::PLAY);
        RequestInterstitial();
    } else if (result == "reward") {
        // This result loads no scene and requests no interstitial; the game controller carries on.
        gameController->RewardAndPlay();
    }
}

void PlayController::OnSettingPopupClose(const std::optional<std::string>&) {
    // Runs whatever the result, since the setting may have changed while the popup was open.
    gameController->OnLifeModeChanged(Nonogram::NonogramSetting::LifeMode);
}

void PlayController::OnHowToPopupClose(const std::optional<std::string>& result) {
    if (result == "skip") {
        LoadScene(SceneNames::MAIN);
        return;
    }
    if (gameController->gameState != Nonogram::GameController::GameState::Play)
        return;
    // Closed with the puzzle still to solve, the tutorial gives its panel's room back, and the
    // board takes the player's life mode again as after the options.
    if (gameController->boardFit != nullptr) {
        gameController->boardFit->room.height += HOW_TO_PANEL_HEIGHT + HOW_TO_PANEL_GAP;
        gameController->FitBoard();
    }
    gameController->OnLifeModeChanged(Nonogram::NonogramSetting::LifeMode);
}

}  // namespace Quillfen::Palomir
