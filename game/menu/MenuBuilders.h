// Builders for the lobby part of scene "Main": the MainController with its back-key receiver,
// the screens "Title", "Main", "NormalLogicHall" and "MasterpieceLogicHall" (register them with
// the scene's ScreenController), the popup "Exit" (built hidden; register it with the scene's
// PopupStateMachine) and the buttons shared by every menu screen. Texts follow the current
// language each time a screen or popup is shown.
//
//   MainController* menu = BuildMainController(holder);
//   TitleScreen* title = BuildTitleScreen(screens);            // then title->gameScreenTransition
//   GameScreen* lobby = BuildLobbyScreen(screens, menu);
//   ...
//   BuildMenuButtons(screens, menu);  // a sibling of the screens, so it draws above them
//   menu->screenController = ...; menu->gameScreenTransition = ...; menu->popupStateMachine = ...;
//
// The controller opens its first screen when it starts, so its references must be set before
// the first frame.
#pragma once

#include "engine/GameObject.h"
#include "framework/screens/GameScreen.h"
#include "game/menu/ExitPopup.h"
#include "game/menu/MainController.h"
#include "game/menu/TitleScreen.h"

namespace Quillfen::Palomir {

// The MainController and the MainEscapeListner that hands it the back key, on `holder`.
MainController* BuildMainController(engine::GameObject* holder);
// "Title" over the whole parent: the logo "Logo", "Title" and "Tagline". Set its
// gameScreenTransition.
TitleScreen* BuildTitleScreen(engine::GameObject* parent);
// "Main", the lobby: "Logo", "Title", and the hall buttons "NormalLogicHallButton" and
// "MasterPieceHallButton".
GameScreens::GameScreen* BuildLobbyScreen(engine::GameObject* parent, MainController* controller);
// "NormalLogicHall": "Title" and the floor buttons "1HallButton", "2HallButon", "3HallButton",
// "4HallButton" (the second is spelt after its handler, On2HallButonClick).
GameScreens::GameScreen* BuildNormalLogicHallScreen(engine::GameObject* parent,
                                                    MainController* controller);
// "MasterpieceLogicHall": "Title", the floor buttons "Big1HallButton" to "Big4HallButton" and
// "LookAllButton".
GameScreens::GameScreen* BuildMasterpieceLogicHallScreen(engine::GameObject* parent,
                                                         MainController* controller);
// "Exit": "Panel" with "Message", "ReviewButton", "CloseButton" (stay) and "ExitButton".
ExitPopup* BuildExitPopup(engine::GameObject* parent);
// "MenuButtons" over the whole parent, letting the pointer through between its buttons
// "BackButton", "HelpButton", "BackgroundButton" and "OptionButton"; the controller shows and
// hides the first three as screens are entered.
engine::GameObject* BuildMenuButtons(engine::GameObject* parent, MainController* controller);

}  // namespace Quillfen::Palomir
