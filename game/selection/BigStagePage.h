// One page of the masterpiece selection: the masterpiece's name and tile size, and a square of
// tile buttons over its solution picture, so that solved tiles let the picture show through.
// Once every tile is solved a switch turns between the grid and the finished illustration, as
// the one ShowOriginGraphic setting of all pages says. The name follows a change of language.
// Pages are pooled by BigStagePageController; the tile buttons are made anew at every SetUp.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/options/OptionToggle.h"
#include "game/selection/BigStageButton.h"
#include "nonogram/BigStageInfo.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

class BigStagePage : public engine::Behaviour {
public:
    // The side of the square the tiles fill, in canvas units.
    static constexpr float GRID_SIZE = 440;

    engine::Image* mapImage = nullptr;
    engine::Image* mapIlustImage = nullptr;
    engine::RectTransform* nameBox = nullptr;
    engine::Text* mapNameText = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    engine::Text* mapSizeText = nullptr;
    // Builds one tile button under the given parent.
    std::function<BigStageButton*(engine::GameObject* parent)> bigStageButtonTemplate;
    engine::GameObject* buttonHolder = nullptr;
    // The animated switch; a Button on its object calls OnToggleButtonClick.
    OptionToggle* toggleController = nullptr;
    // An element of the catalogue's floor, which outlives the page.
    Nonogram::BigStageInfo* bigStageInfo = nullptr;
    std::vector<engine::Weak<engine::GameObject>> listOfButton;
    engine::TweenPtr imageFader1;
    engine::TweenPtr imageFader2;
    bool isCompleted = false;

    void SetUp(Nonogram::BigStageInfo& info);
    // Shows the illustration (`on`) or the map picture with the tiles over it; the tiles can be
    // pressed only while they are shown.
    void SetPuzzleTexture(bool on, bool animation, float animationDuration);
    // A valid tile becomes the selection and "Play" loads; an invalid one, too empty to be a
    // puzzle, is marked complete at once.
    void OnButtonClick(BigStageButton& bigStageButton);
    // Stores the opposite of the switch's position and has every page follow; ignored while
    // the switch flips, so the setting and the switches stay in step.
    void OnToggleButtonClick();
    // Follows ShowOriginGraphic with a one-second cross-fade and flips the switch.
    void ToggleSwitching();
    void DestroyAllButton();

    // Valid when more than a third (integer division) of the tile's solution pixels have an
    // alpha of at least 0.9: a 10 x 10 tile needs 34. A tile that is two thirds or more
    // transparent is never played; the page marks it complete instead. A masterpiece without
    // its solution picture, or a key that names no tile, gives false with a warning.
    static bool ValidMapCheck(const Nonogram::BigStageInfo& bigStageInfo,
                              const Nonogram::StageInfo& stageInfo);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowName();
};

}  // namespace Quillfen::Palomir
