#include "game/scenes/MainScene.h"

#include <vector>

#include "framework/screens/GameScreenTransition.h"
#include "game/menu/MenuBuilders.h"
#include "game/options/OptionBuilders.h"
#include "game/scenes/SceneLayers.h"
#include "game/selection/BigSelectionBuilders.h"
#include "game/selection/NormalSelectionBuilders.h"

namespace Quillfen::Palomir {

using engine::GameObject;
using GameScreens::GameScreen;
using Popups::Popup;

void MainScene::Build(engine::Scene&) {
    const SceneLayers layers = SceneLayers::Build();
    GameObject* screens = layers.screens;
    GameObject* popups = layers.popups;
    ScreenController* screenController = layers.screenController;
    Popups::PopupStateMachine* popupStateMachine = layers.popupStateMachine;
    auto* transition =
        screenController->gameObject()->AddComponent<GameScreens::GameScreenTransition>();
    transition->screenController = screenController;
    GameObject* menuObject = layers.FlowObject("MainController");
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

    layers.WakeMachines();
    // Last: it opens its first screen when it starts.
    menuObject->SetActive(true);
}

}  // namespace Quillfen::Palomir
