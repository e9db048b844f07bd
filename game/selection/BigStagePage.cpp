/*
 * Fills one masterpiece page and handles its tile presses and its picture switch. SetUp keeps a
 * pointer to the masterpiece, rebuilds the tile buttons from the completion and progress records,
 * and picks the grid or the illustration without animation. A tile press either stores the
 * selection in NonogramMgr and loads the play scene, or marks the tile complete when ValidMapCheck
 * rejects it. A press on the switch does not change the page directly: it stores the shared
 * setting and tells the controller, which then calls ToggleSwitching on its pages.
 */
#include "game/selection/BigStagePage.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UiTweens.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/utilities/TweenUtilities.h"
#include "framework/utilities/UIExtension.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/scenes/SceneNames.h"
#include "game/selection/BigStagePageController.h"
#include "game/selection/NormalStageButton.h"
#include "game/selection/StagePicture.h"
#include "nonogram/NonogramProgressSaveController.h"

namespace Quillfen::Palomir {

namespace {

// The alpha from which a solution pixel counts as filled; 0.9 itself counts.
constexpr float OPAQUE_ENOUGH = 0.9f;
// The frame of the name is this much taller than the name itself.
constexpr float NAME_BOX_MARGIN = 32;

}  // namespace

void BigStagePage::OnEnable() {
    // The owner argument lets OnDisable remove this handler, which holds a raw pointer to the
    // page. A change of language while the page is disabled reaches the name at the next SetUp.
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowName(); }, this);
}

void BigStagePage::OnDisable() {
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void BigStagePage::ShowName() {
    // There is no masterpiece to name before the first SetUp.
    if (bigStageInfo == nullptr)
        return;
    mapNameText->text =
        Localization::LocalizationMgr::Instance()->GetString(bigStageInfo->uniqueKey);
    // The text must be set first, because the height is measured from it; a name 40 units high
    // gives a box of 72.
    nameBox->SetSizeWithCurrentAnchors(1, mapNameText->preferredHeight() + NAME_BOX_MARGIN);
}

void BigStagePage::SetUp(Nonogram::BigStageInfo& info) {
    bigStageInfo = &info;
    mapImage->sprite = StagePicture::ShowPixels(info.mapSprite);
    mapIlustImage->sprite = StagePicture::ShowPixels(info.colorSprite);

    ShowName();

    // At least one column, so the division below never meets zero. Four columns give cells of 440
    // / 4 = 110 units, five give 88.
    const int columns = info.xCount > 0 ? info.xCount : 1;
    gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    gridLayoutGroup->constraintCount = columns;
    const float cell = GRID_SIZE / static_cast<float>(columns);
    gridLayoutGroup->cellSize = {cell, cell};

    DestroyAllButton();
    NonogramMgr& mgr = *NonogramMgr::Instance();
    const auto& progress = Nonogram::NonogramProgressSaveController::Instance();
    for (const auto& row : info.stageInfos) {
        for (const Nonogram::StageInfo& tile : row) {
            BigStageButton* button = bigStageButtonTemplate(gridLayoutGroup->gameObject());
            listOfButton.emplace_back(button->gameObject());
            button->buttonClickAction = [this](BigStageButton& pressed) { OnButtonClick(pressed); };
            // Both records are read here, so a tile solved or saved on another screen shows it
            // after the next SetUp.
            button->SetUp(tile, mgr.IsCompleteStage(tile.uniqueKey),
                          progress.HasProgress(tile.uniqueKey));
        }
    }

    isCompleted = mgr.IsCompleteBigStage(info);
    // The illustration needs both the shared setting and a solved masterpiece; with the setting
    // on, an unfinished page still shows its tiles. ToggleSwitching applies the same test to the
    // stored isCompleted.
    const bool showOrigin = BigStagePageController::ShowOriginGraphic() && isCompleted;
    toggleController->gameObject()->SetActive(isCompleted);
    toggleController->Show(showOrigin);
    SetPuzzleTexture(showOrigin, false, 1);

    mapSizeText->text = NormalStageButton::SizeTypeToString(static_cast<int>(info.sizeType));
}

void BigStagePage::SetPuzzleTexture(bool on, bool animation, float animationDuration) {
    const float ilustAlpha = on ? 1.0f : 0.0f;
    const float mapAlpha = 1.0f - ilustAlpha;
    if (animation) {
        // Earlier fades are stopped first, or old and new ones would write the same alpha values.
        TweenUtilities::SafeKillTween(imageFader1, false, false);
        TweenUtilities::SafeKillTween(imageFader2, false, false);
        // Each picture starts at the opposite of its target, so the fade covers the full range:
        // with `on`, the illustration goes from 0 to 1 and the map from 1 to 0.
        UIExtension::SetAlpha(*mapIlustImage, mapAlpha);
        UIExtension::SetAlpha(*mapImage, ilustAlpha);
        imageFader1 = engine::UiTweens::Fade(*mapIlustImage, ilustAlpha, animationDuration);
        imageFader1->SetLink(gameObject());
        imageFader2 = engine::UiTweens::Fade(*mapImage, mapAlpha, animationDuration);
        imageFader2->SetLink(gameObject());
    } else {
        UIExtension::SetAlpha(*mapIlustImage, ilustAlpha);
        UIExtension::SetAlpha(*mapImage, mapAlpha);
    }
    // Takes effect at once even when the pictures fade, so no tile can be pressed during the fade
    // to the illustration.
    buttonHolder->SetActive(!on);
}

void BigStagePage::OnButtonClick(BigStageButton& bigStageButton) {
    SoundMgr::Instance()->PlayButtonSound();
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // A copy, because the button's own SetUp is given this tile below and would otherwise receive
    // a reference to its own stageInfo.
    const Nonogram::StageInfo tile = bigStageButton.stageInfo;
    if (bigStageInfo != nullptr && ValidMapCheck(*bigStageInfo, tile)) {
        // The load passes only a scene name, so the selection has to be in NonogramMgr before it.
        mgr.playBigMap = true;
        mgr.SetActiveBigStageInfo(bigStageInfo);
        mgr.SetActiveStageInfo(tile);
        engine::Engine::Current().LoadScene(SceneNames::PLAY);
        return;
    }
    mgr.SetCompleteStage(tile.uniqueKey);
    bigStageButton.SetUp(tile, true, false);
}

void BigStagePage::OnToggleButtonClick() {
    if (toggleController->toggle->switching())
        return;
    // Stored before the controller is told, because each page reads the setting again in
    // ToggleSwitching.
    BigStagePageController::SetShowOriginGraphic(!toggleController->IsOn());
    const auto controllers = engine::Engine::Current().FindObjectsOfType<BigStagePageController>();
    if (controllers.empty()) {
        engine::Log::Warning("BigStagePage: no BigStagePageController in the scene");
        return;
    }
    controllers.front()->ShowOriginGraphicChanged();
}

void BigStagePage::ToggleSwitching() {
    SetPuzzleTexture(BigStagePageController::ShowOriginGraphic() && isCompleted, true, 1);
    toggleController->Change(!toggleController->IsOn());
}

void BigStagePage::DestroyAllButton() {
    for (auto it = listOfButton.rbegin(); it != listOfButton.rend(); ++it) {
        // The reference is weak and gives null for a button that is already gone.
        if (engine::GameObject* button = it->Get()) {
            // Hidden at once, so the grid does not lay the leaving tiles out beside the new ones
            // in the frame before they go.
            button->SetActive(false);
            engine::GameObject::Destroy(button);
        }
    }
    listOfButton.clear();
}

bool BigStagePage::ValidMapCheck(const Nonogram::BigStageInfo& bigStageInfo,
                                 const Nonogram::StageInfo& stageInfo) {
    if (!bigStageInfo.mapSprite) {
        engine::Log::Warning("ValidMapCheck: masterpiece \"" + bigStageInfo.uniqueKey +
                             "\" has no solution picture; tile " + stageInfo.uniqueKey +
                             " counts as invalid");
        return false;
    }
    std::vector<engine::Color> pixels;
    try {
        pixels = bigStageInfo.GetLogicColor(stageInfo);
    } catch (const std::exception& e) {
        engine::Log::Warning("ValidMapCheck: " + std::string(e.what()));
        return false;
    }
    int count = 0;
    for (const engine::Color& pixel : pixels)
        count += pixel.a >= OPAQUE_ENOUGH ? 1 : 0;
    // Integer division rounds the limit down: 25 pixels give 8, so 9 must be filled. An empty
    // pixel list compares 0 with 0 and is not valid.
    return count > static_cast<int>(pixels.size()) / 3;
}

}  // namespace Quillfen::Palomir
