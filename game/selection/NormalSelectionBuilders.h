// Builders for the normal stage selection of scene "Main": the screen "NormalStageSelect"
// (register it with the scene's ScreenController), the popup "MapView" (built hidden; register it
// with the scene's PopupStateMachine) and the page indicator, which the masterpiece selection
// shares.
//
//   StageSelectScreen* select = BuildNormalStageSelectScreen(screens);
//   select->normalStageButtonController->popupStateMachine = popupStateMachine;
//   MapViewPopup* mapView = BuildMapViewPopup(canvas);
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/UiRect.h"
#include "game/selection/MapViewPopup.h"
#include "game/selection/PageFillIconController.h"
#include "game/selection/StageSelectScreen.h"

namespace Quillfen::Palomir {

// "NormalStageSelect" over the whole parent: "Title" and the floor's name "Floor", the scroll
// view "Pages" whose "Content" holds "Page0", "Page1"... (as many as the longest normal floor
// needs), each with "StageButton0" to "StageButton15" (each with "Label" for the size or
// "Saved", "Picture" and "Name"), the indicator "PageIndicator", "PrevButton" and "NextButton".
// Set the popupStateMachine of its normalStageButtonController.
StageSelectScreen* BuildNormalStageSelectScreen(engine::GameObject* parent);
// "MapView": "Panel" with the name "Title", the picture "Map", "CloseButton" and "ReplayButton".
MapViewPopup* BuildMapViewPopup(engine::GameObject* parent);
// "PageIndicator" at `place` (PAGE_DOT_SIZE high): `dots` dots "Dot0", "Dot1"... in a centred
// row on a track, all shown until SetUp says how many pages there are.
constexpr float PAGE_DOT_SIZE = 20;
PageFillIconController* BuildPageIndicator(engine::GameObject* parent, const engine::UiRect& place,
                                           int dots);

}  // namespace Quillfen::Palomir
