/*
 * Moves the player between the menu's screens and records what was chosen for the screen or scene
 * that follows. Where a button picks a floor or the tutorial, its handler writes the choice to
 * NonogramMgr and the screen to return to into ENTER_SCREEN_NAME. The screen controller's enter
 * event comes back through OnScreenEntered, which shows or hides the shared buttons. The playHowTo
 * flag is raised by the help button and lowered by either hall button.
 */
#include "game/menu/MainController.h"

#include <any>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/ui/PopupOpener.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

namespace {

using XMoveDir = GameScreens::GameScreenTransition::XMoveDir;
using YMoveDir = GameScreens::GameScreenTransition::YMoveDir;

constexpr float NAVIGATION_SECONDS = 0.5f;

void PlayButtonSound() {
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace

void MainController::Start() {
    // Subscribed before Enter, so that the first screen's own entry can already set which shared
    // buttons are visible.
    screenEnteredSubscription = screenController->screenEnterAction.Add(
        [this](const std::string& name) { OnScreenEntered(name); });
    screenController->Enter(ENTER_SCREEN_NAME, {});
}

void MainController::OnDestroy() {
    // An id of 0 means that Start never subscribed, so there is nothing to remove.
    if (screenEnteredSubscription != 0 && screenController != nullptr)
        screenController->screenEnterAction.Remove(screenEnteredSubscription);
}

void MainController::OnScreenEntered(const std::string& name) {
    const bool selection = name == "NormalStageSelect" || name == "BigStageSelect";
    const bool lobby = name == "Main" || name == "Title";
    // Each of the three buttons is optional: one that was left unwired is skipped.
    if (backgroundSelectButton != nullptr)
        backgroundSelectButton->SetActive(selection);
    if (howToButton != nullptr)
        howToButton->SetActive(lobby);
    if (backButton != nullptr)
        backButton->SetActive(!lobby);
}

void MainController::SlideForward(const std::string& target) {
    gameScreenTransition->SwitchScreen(target, XMoveDir::Right, YMoveDir::None, NAVIGATION_SECONDS,
                                       {}, {});
}

void MainController::SlideBack(const std::string& target) {
    gameScreenTransition->SwitchScreen(target, XMoveDir::Left, YMoveDir::None, NAVIGATION_SECONDS,
                                       {}, {});
}

void MainController::OnNormalLogicHallButtonClick() {
    // Ends the tutorial mode that OnHelpButtonClick leaves on, so a stage chosen from here is not
    // reported as the tutorial.
    NonogramMgr::Instance()->playHowTo = false;
    SlideForward("NormalLogicHall");
    PlayButtonSound();
}

void MainController::OnMasterPieceHallButtonClick() {
    NonogramMgr::Instance()->playHowTo = false;
    SlideForward("MasterpieceLogicHall");
    PlayButtonSound();
}

void MainController::OpenNormalFloor(int floor) {
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // floor must be 0 to 3, as the four handlers below pass it: 1 picks secondFloorStageInfo, the
    // entry for the second floor.
    const FloorStageInfo* floors[] = {&mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo,
                                      &mgr.thirdFloorStageInfo, &mgr.fourthFloorStageInfo};
    mgr.SetFloorStageInfo(floors[floor]);
    ENTER_SCREEN_NAME = "NormalStageSelect";
    SlideForward("NormalStageSelect");
    PlayButtonSound();
}

void MainController::On1HallButtonClick() {
    OpenNormalFloor(0);
}

void MainController::On2HallButonClick() {
    OpenNormalFloor(1);
}

void MainController::On3HallButtonClick() {
    OpenNormalFloor(2);
}

void MainController::On4HallButtonClick() {
    OpenNormalFloor(3);
}

void MainController::OpenBigFloor(int floor) {
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // Taken by reference, because the address of one of its elements is handed on below; a local
    // copy would be gone when this method returns.
    auto& floors = mgr.bigNonogramController->bigStageFloors;
    // The catalogue always holds the four floors the hall shows; this guards a broken build of it.
    if (static_cast<size_t>(floor) >= floors.size()) {
        engine::Log::Warning("the masterpiece hall has no floor " + std::to_string(floor));
        PlayButtonSound();
        return;
    }
    mgr.SetActiveBigStageFloor(&floors[floor]);
    ENTER_SCREEN_NAME = "BigStageSelect";
    SlideForward("BigStageSelect");
    PlayButtonSound();
}

void MainController::OnBig1HallButtonClick() {
    OpenBigFloor(0);
}

void MainController::OnBig2HallButtonClick() {
    OpenBigFloor(1);
}

void MainController::OnBig3HallButtonClick() {
    OpenBigFloor(2);
}

void MainController::OnBig4HallButtonClick() {
    OpenBigFloor(3);
}

void MainController::OnBackButtonClick() {
    GameScreens::GameScreen* current = screenController->GetCurrentScreen();
    // With no current screen the id is empty, matches no branch below, and the press only makes
    // its sound. "Title" ends the same way.
    const std::string id = current != nullptr ? current->ID() : "";
    if (id == "Main") {
        PopupOpener::Open(popupStateMachine->stateMachine, "Exit", {});
    } else if (id == "NormalLogicHall" || id == "MasterpieceLogicHall") {
        SlideBack("Main");
    } else if (id == "NormalStageSelect") {
        SlideBack("NormalLogicHall");
    } else if (id == "BigStageSelect") {
        SlideBack("MasterpieceLogicHall");
    }
    PlayButtonSound();
}

void MainController::OnBackgroundButtonClick() {
    PopupOpener::Open(popupStateMachine->stateMachine, "BackgroundSelect", {});
    PlayButtonSound();
}

void MainController::OnOptionButtonClick() {
    PopupOpener::Open(popupStateMachine->stateMachine, "Option", {});
    PlayButtonSound();
}

void MainController::OnLookAllButtonClick() {
    StateMachine::StateArgs masterpieces;
    // The references are non-const so that each argument is a plain BigStageInfo*. They point into
    // the catalogue, so its floors must not gain or lose entries while the popup uses them. Two
    // floors with 3 and 2 masterpieces would give five arguments, the first floor's three leading.
    for (BigStageFloor& floor : NonogramMgr::Instance()->bigNonogramController->bigStageFloors) {
        for (Nonogram::BigStageInfo& info : floor.bigStageInfos)
            masterpieces.emplace_back(&info);
    }
    PopupOpener::Open(popupStateMachine->stateMachine, "LookAll", masterpieces);
    PlayButtonSound();
}

void MainController::OnHelpButtonClick() {
    PlayButtonSound();
    NonogramMgr& mgr = *NonogramMgr::Instance();
    mgr.playHowTo = true;
    // The tutorial is selected like an ordinary 5 x 5 stage, under the key "howTo". playBigMap is
    // cleared as well, so that the flag does not stay set from an earlier masterpiece.
    mgr.SetActiveStageInfo(Nonogram::StageInfo("howTo", 5, 5, Nonogram::StageInfo::SizeType::Five));
    mgr.playBigMap = false;
    engine::Engine::Current().LoadScene("Play");
    // The load happens after this frame, so the next "Main" already opens on the lobby.
    ENTER_SCREEN_NAME = "Main";
}

}  // namespace Quillfen::Palomir
