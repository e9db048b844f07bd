#include "game/scenes/MainScene.h"

#include <vector>

#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/GameScreenTransition.h"
#include "framework/screens/ScreenController.h"
#include "game/menu/MenuBuilders.h"
#include "game/options/OptionBuilders.h"
#include "game/scenes/SceneCanvas.h"
#include "game/selection/BigSelectionBuilders.h"
#include "game/selection/NormalSelectionBuilders.h"

namespace Quillfen::Palomir {

using engine::GameObject;
using GameScreens::GameScreen;
using Popups::Popup;

void MainScene::Build(engine::Scene&) {
    GameObject* canvas = SceneCanvas::Create();
    BuildBackground(canvas);
    GameObject* screens = SceneCanvas::Frame(canvas, "Screens", SceneCanvas::Clip::Yes);
    GameObject* popups = SceneCanvas::Frame(canvas, "Popups", SceneCanvas::Clip::No);

    // The managers wait on inactive objects until their screens and popups exist: they
    // register what they hold when they wake.
    GameObject* controllers = GameObject::Create("Controllers");
    GameObject* screenObject = GameObject::Create("ScreenController", controllers);
    screenObject->SetActive(false);
    auto* screenController = screenObject->AddComponent<ScreenController>();
    auto* transition = screenObject->AddComponent<GameScreens::GameScreenTransition>();
    transition->screenController = screenController;
    GameObject* popupObject = GameObject::Create("PopupStateMachine", controllers);
    popupObject->SetActive(false);
    auto* popupStateMachine = popupObject->AddComponent<Popups::PopupStateMachine>();
    GameObject* menuObject = GameObject::Create("MainController", controllers);
    menuObject->SetActive(false);
    MainController* menu = BuildMainController(menuObject);
    menu->screenController = screenController;
    menu->gameScreenTransition = transition;
    menu->popupStateMachine = popupStateMachine;

    TitleScreen* title = BuildTitleScreen(screens);
    title->gameScreenTransition = transition;
    StageSelectScreen* normalSelect = BuildNormalStageSelectScreen(screens);
    normalSelect->normalStageButtonController->popupStateMachine = popupStateMachine;
    screenController->screens = {
        title,
        BuildLobbyScreen(screens, menu),
        BuildNormalLogicHallScreen(screens, menu),
        BuildMasterpieceLogicHallScreen(screens, menu),
        normalSelect,
        BuildBigStageSelectScreen(screens, popupStateMachine),
    };
    // A sibling of the screens, so it draws above every one of them.
    BuildMenuButtons(screens, menu);

    popupStateMachine->popups = {
        BuildExitPopup(popups),
        BuildOptionPopup(popups),
        BuildBackgroundSelectPopup(popups),
        BuildMapViewPopup(popups),
        BuildBigMapSelectPopup(popups),
        BuildLookAllPopup(popups),
    };

    screenObject->SetActive(true);
    popupObject->SetActive(true);
    // Last: it opens its first screen when it starts.
    menuObject->SetActive(true);
}

}  // namespace Quillfen::Palomir
