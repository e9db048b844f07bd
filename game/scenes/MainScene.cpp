/*
 * Assembles a whole scene in a fixed order: the shared layers, the menu controller, the screens,
 * the popups, and last the waking of what holds them. The controller comes before the screens
 * because several screen builders take it, and the transition comes earlier still because both the
 * controller and the title screen point to it. The parts reach one another through plain pointers
 * set here, so a part must exist before the line that hands it on.
 */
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
    auto* transition =
        layers.screenController->gameObject()->AddComponent<GameScreens::GameScreenTransition>();
    // The transition shares the screen controller's inactive object, so it wakes with that
    // controller in WakeMachines, after this pointer is set.
    transition->screenController = layers.screenController;
    GameObject* menuObject = layers.FlowObject("MainController");
    MainController* menu = BuildMainController(menuObject);
    menu->screenController = layers.screenController;
    menu->gameScreenTransition = transition;
    menu->popupStateMachine = layers.popupStateMachine;

    TitleScreen* title = BuildTitleScreen(layers.screens);
    title->gameScreenTransition = transition;
    StageSelectScreen* normalSelect = BuildNormalStageSelectScreen(layers.screens);
    normalSelect->normalStageButtonController->popupStateMachine = layers.popupStateMachine;
    layers.screenController->screens = {
        title,
        BuildLobbyScreen(layers.screens, menu),
        BuildNormalLogicHallScreen(layers.screens, menu),
        BuildMasterpieceLogicHallScreen(layers.screens, menu),
        normalSelect,
        BuildBigStageSelectScreen(layers.screens, layers.popupStateMachine),
    };
    // A sibling of the screens, so it draws above every one of them.
    BuildMenuButtons(layers.screens, menu);

    layers.popupStateMachine->popups = {
        BuildExitPopup(layers.popups),
        BuildOptionPopup(layers.popups),
        BuildBackgroundSelectPopup(layers.popups),
        BuildMapViewPopup(layers.popups),
        BuildBigMapSelectPopup(layers.popups),
        BuildLookAllPopup(layers.popups),
    };

    layers.WakeMachines();
    // Last: it opens its first screen when it starts.
    menuObject->SetActive(true);
}

}  // namespace Quillfen::Palomir
