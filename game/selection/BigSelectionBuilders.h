// Builders for the masterpiece selection of the scene "Main": the screen "BigStageSelect" and
// the popups "BigMapSelect" and "LookAll" (built hidden; register them with the scene's
// PopupStateMachine, whose component may still be waiting on an inactive object).
//
//   BigStageSelectScreen* big = BuildBigStageSelectScreen(screens, popupStateMachine);
//   BigMapSelectPopup* maps = BuildBigMapSelectPopup(canvas);
//   LookAllPopup* all = BuildLookAllPopup(canvas);
//
// The screen leaves the top 120 units to the scene's shared buttons and the bottom 90 to the
// banner.
#pragma once

#include "engine/GameObject.h"
#include "framework/popups/PopupStateMachine.h"
#include "game/selection/BigMapSelectPopup.h"
#include "game/selection/BigStageSelectScreen.h"
#include "game/selection/LookAllPopup.h"

namespace Quillfen::Palomir {

// "BigStageSelect" (with its BigStagePageController): "PageScroller/Content" holds the pages,
// each "BigStagePage" with "NameBox/MapName", "SizeChip/MapSize", "MapFrame/Board" (the pictures
// "Map" and "Illustration", and "Tiles" with one "Tile" per tile, its mark in "Mark") and
// "OriginToggle" (the switch "Switch"); below the pages "PrevButton", "NextButton",
// "MapsButton" and the indicator "PageIndicator" with "Dot0", "Dot1"...
BigStageSelectScreen* BuildBigStageSelectScreen(engine::GameObject* parent,
                                                Popups::PopupStateMachine* popupStateMachine);
// "BigMapSelect": "Panel/List/Content" holds one "BigMapSelectButton" per masterpiece (its
// "Picture", "Name" and "Lock"), the one on screen carries "CurrentMark"; "Panel/BackButton".
BigMapSelectPopup* BuildBigMapSelectPopup(engine::GameObject* parent);
// "LookAll": "Panel/List/Content" with the same entries, and "Panel/BackButton".
LookAllPopup* BuildLookAllPopup(engine::GameObject* parent);

}  // namespace Quillfen::Palomir
