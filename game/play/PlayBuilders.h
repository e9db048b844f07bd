// Builders for the play flow of the "Play" scene: the popups "Pause", "Fail" and "HowTo" (built
// hidden; register them with the scene's PopupStateMachine), the completion screen "Complete"
// (register it with the ScreenController after "Play") and the PlayController with its back-key
// receiver. Texts come from LocalizationMgr when built.
//
//   PausePopup* pause = BuildPausePopup(canvas);
//   CompleteScreen* complete = BuildCompleteScreen(screens);
//   complete->screenController = screenController;
//   BuildPlayController(holder, gameController, screenController, popupStateMachine);
#pragma once

#include "engine/GameObject.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/ScreenController.h"
#include "game/play/CompleteScreen.h"
#include "game/play/FailPopup.h"
#include "game/play/HowToPopup.h"
#include "game/play/PausePopup.h"
#include "game/play/PlayController.h"
#include "nonogram/GameController.h"

namespace Quillfen::Palomir {

// "Pause": "Panel" with "CloseButton" (continue), "ReplayButton" and "ListButton".
PausePopup* BuildPausePopup(engine::GameObject* parent);
// "Fail": "Panel" with "LifeButton" (the rewarded video), "ReplayButton" and "ListButton".
FailPopup* BuildFailPopup(engine::GameObject* parent);
// "HowTo": no dimming, so the board stays in play. "Panel" holds "Page0" to "Page7" (each with
// its "Info" text and a "Board" frame laid over the board holding its "Mask"s), the page count
// "PageNumber", "SkipButton" and "NextButton" ("Done" on the last page). The panel lies between
// the board and the pad, HOW_TO_PANEL_HEIGHT tall, so that the pad's buttons stay free; the play
// controller takes that room from the tutorial's board while the panel is open.
constexpr float HOW_TO_PANEL_HEIGHT = 222;
constexpr float HOW_TO_PANEL_GAP = 8;
Tumblewick::HowToPopup* BuildHowToPopup(engine::GameObject* parent);
// "Complete" over the whole parent: "Title", the frame "Frame" with "ClearMap" (clearMapImage),
// the stage name "Name", "NextButton" and "MenuButton". Set its screenController.
CompleteScreen* BuildCompleteScreen(engine::GameObject* parent);
// The PlayController (and the PlayEscapeListner that hands it the back key) on `holder`, which
// it tells the game controller about; the board's touch control asks the popup machine for the
// tutorial on top.
PlayController* BuildPlayController(engine::GameObject* holder,
                                    Nonogram::GameController* gameController,
                                    ScreenController* screenController,
                                    Popups::PopupStateMachine* popupStateMachine);

}  // namespace Quillfen::Palomir
