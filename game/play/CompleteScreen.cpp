/*
 * Runs the end of a solved puzzle. Enter writes the stage's name and starts PlayAnimation, which
 * fades out the play screen, lifts the board's picture into the frame and, for a normal stage with
 * a colour sprite, floods the colours in once the flight is over. HasNextStage decides there
 * whether Next is shown, and OnNextButtonClick later searches the same catalogue in the same
 * order, so a click opens the stage that was found. The tween callbacks hold weak handles, since a
 * button can load another scene meanwhile.
 */
#include "game/play/CompleteScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/localization/TextTemplate.h"
#include "framework/sound/SoundMgr.h"
#include "framework/utilities/RoutineHelper.h"
#include "game/app/AppMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/play/FloodFillColor.h"
#include "game/scenes/SceneNames.h"
#include "game/selection/BigStagePage.h"
#include "nonogram/NonogramRenderer.h"

namespace Quillfen::Palomir {

namespace {

// Reuses the group an object already has, so repeated fades act on one group.
engine::CanvasGroup& GroupOf(engine::GameObject* object) {
    if (auto* group = object->GetComponent<engine::CanvasGroup>())
        return *group;
    return *object->AddComponent<engine::CanvasGroup>();
}

// Centre-anchored, so moving and sizing it under its new parent act on what is seen.
void CentreInPlace(engine::RectTransform& rect) {
    // The world rectangle is read before the anchors, pivot and scale change, as these alter it.
    // The size is then worked out afresh for a local scale of 1: a picture 300 wide in the world
    // under a parent scaled by 1.5 gets a width of 300 / 1.5 = 200.
    const engine::Rect world = rect.WorldRect();
    const engine::RectTransform* parent = rect.parent();
    const engine::Vector2 scale = parent != nullptr ? parent->lossyScale() : engine::Vector2{1, 1};
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.localScale = {1, 1, 1};
    // Under a parent scaled to zero the division has no answer, so the old size stays.
    if (scale.x != 0 && scale.y != 0)
        rect.sizeDelta = {world.width / scale.x, world.height / scale.y};
    rect.SetPosition({world.center().x, world.center().y, 0});
}

// The active masterpiece's first tile that is not complete, over the grid's first index, then its
// second.
const Nonogram::StageInfo* FirstIncompleteTile(const NonogramMgr& catalogue) {
    const Nonogram::BigStageInfo* masterpiece = catalogue.ActiveBigStageInfo();
    if (masterpiece == nullptr)
        return nullptr;
    for (const auto& line : masterpiece->stageInfos) {
        for (const Nonogram::StageInfo& tile : line) {
            if (!catalogue.IsCompleteStage(tile.uniqueKey))
                return &tile;
        }
    }
    return nullptr;
}

// The floor's first stage that is not complete and can be played; null when there is none.
const std::string* NextNormalStage(NonogramMgr& catalogue, const FloorStageInfo& floor) {
    // The result points into the floor's own key list. HasNextStage and OnNextButtonClick both ask
    // here, so Next is offered by the same test that picks the stage on a click.
    for (const std::string& uniqueKey : floor.stageInfosUniqueKeys) {
        if (!catalogue.IsCompleteStage(uniqueKey) &&
            catalogue.normalNonogramController->IsStageAvailable(uniqueKey))
            return &uniqueKey;
    }
    return nullptr;
}

}  // namespace

// Bigger boards need more waves, so each wave waits less. With one pixel a cell and w + h - 1
// painted waves, the waits add up to 9 x 0.04 = 0.36 s for 5 cells a side, 19 x 0.03 = 0.57 s for
// 10, 29 x 0.02 = 0.58 s for 15 and 39 x 0.01 = 0.39 s for 20.
float CompleteScreen::WaveDelay(int size) {
    switch (size) {
        case 10:
            return 0.03f;
        case 15:
            return 0.02f;
        case 20:
            return 0.01f;
        default:
            return 0.04f;
    }
}

void CompleteScreen::Enter(const StateMachine::StateArgs& args) {
    GameScreen::Enter(args);
    ShowName();
    PlayAnimation();
}

void CompleteScreen::OnEnable() {
    GameScreen::OnEnable();
    // The handler captures a bare pointer to this screen, so it is registered with an owner and
    // OnDisable can take it off again.
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowName(); }, this);
}

void CompleteScreen::OnDisable() {
    GameScreen::OnDisable();
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void CompleteScreen::ShowName() {
    if (nameText != nullptr)
        nameText->text = StageName(*NonogramMgr::Instance());
}

std::string CompleteScreen::StageName(const NonogramMgr& catalogue) {
    const Nonogram::StageInfo* stage = catalogue.ActiveStageInfo();
    if (catalogue.playHowTo || stage == nullptr)
        return {};
    auto* strings = Localization::LocalizationMgr::Instance();
    if (!catalogue.playBigMap)
        return strings->GetString(stage->uniqueKey);
    const Nonogram::BigStageInfo* masterpiece = catalogue.ActiveBigStageInfo();
    if (masterpiece == nullptr)
        return {};
    // Tiles are counted from 1 along the first index, then the second: with two rows of three, the
    // first tile of the second row is number 4 of 3 * 2 = 6.
    int number = 0;
    for (const auto& row : masterpiece->stageInfos) {
        for (const Nonogram::StageInfo& tile : row) {
            ++number;
            if (tile.uniqueKey == stage->uniqueKey) {
                return Localization::TextTemplate::Fill(
                    strings->GetString(TILE_NAME_KEY),
                    {strings->GetString(masterpiece->uniqueKey), std::to_string(number),
                     std::to_string(masterpiece->xCount * masterpiece->yCount)});
            }
        }
    }
    // Reached when the active stage is not in the masterpiece's grid; the name then goes without a
    // number.
    return strings->GetString(masterpiece->uniqueKey);
}

// Counted from the start, the fades and the flight take 1 s, the reveal follows the flight, the
// buttons grow from 1.5 s to 2 s, and the interstitial is asked for at 1.7 s.
void CompleteScreen::PlayAnimation() {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    const bool reveal = !catalogue->playBigMap && !catalogue->playHowTo;

    // Comes first because MoveBoardPicture looks for the board's picture inside the object
    // returned here.
    engine::GameObject* playObject = FadeOutPlayScreen();
    gameObject()->SetActive(true);
    engine::CanvasGroup& group = GroupOf(gameObject());
    group.alpha = 0;
    engine::UiTweens::Fade(group, 1, FADE_DURATION);

    // Stays null for a masterpiece tile or the tutorial; the picture then flies into the frame and
    // no reveal follows.
    std::shared_ptr<engine::Sprite> colorSprite;
    if (reveal && catalogue->ActiveStageInfo() != nullptr && catalogue->normalNonogramController)
        colorSprite = catalogue->normalNonogramController->GetSprite(
            catalogue->ActiveStageInfo()->uniqueKey, true);
    MoveBoardPicture(playObject, reveal ? colorSprite : nullptr);

    if (nextButton != nullptr) {
        // More than a question: on a masterpiece it also marks the tiles it passes over as
        // complete, and OnNextButtonClick relies on that to find the same tile.
        const bool next = HasNextStage();
        nextButton->SetActive(next);
        // Alone, Menu takes Next's place under the name rather than leave a gap above itself.
        if (!next && menuButton != nullptr)
            menuButton->transform().anchoredPosition = nextButton->transform().anchoredPosition;
    }
    PopButtons();

    // On the helper, so the request comes even when Next or Menu left the scene before.
    RoutineHelper::StartStaticRoutine(RoutineHelper::RunAfterDelay(INTERSTITIAL_DELAY, [] {
        // Tested before the ads manager is asked for, as the delay may run out while the app shuts
        // down.
        if (AppMgr::AppIsQuitting())
            return;
        if (GoogleMobileAdsMgr* ads = GoogleMobileAdsMgr::Instance())
            ads->ShowDelayInterstitial();
    }));
}

engine::GameObject* CompleteScreen::FadeOutPlayScreen() {
    GameScreens::GameScreen* playScreen =
        screenController != nullptr
            ? screenController->StateMachine().GetStateInRegisteredStates(PLAY_SCREEN_ID)
            : nullptr;
    engine::GameObject* playObject = playScreen != nullptr ? playScreen->gameObject() : nullptr;
    if (playObject == nullptr)
        return nullptr;
    // The object must be active for its fade to be seen. Input is cut at once rather than at the
    // end, so a tap during the fade cannot reach the solved board.
    playObject->SetActive(true);
    engine::CanvasGroup& playGroup = GroupOf(playObject);
    playGroup.interactable = false;
    playGroup.blocksRaycasts = false;
    engine::UiTweens::Fade(playGroup, 0, FADE_DURATION)
        ->OnComplete([weak = engine::Weak(playObject)] {
            if (engine::GameObject* object = weak.Get())
                object->SetActive(false);
        });
    return playObject;
}

void CompleteScreen::MoveBoardPicture(engine::GameObject* playObject,
                                      std::shared_ptr<engine::Sprite> colorSprite) {
    auto* renderer = playObject != nullptr
                         ? playObject->GetComponentInChildren<Nonogram::NonogramRenderer>(true)
                         : nullptr;
    engine::Image* boardPicture = renderer != nullptr ? renderer->image : nullptr;
    // Without a play screen, a renderer or a frame, only the flight and the reveal are dropped;
    // the name and the buttons still come.
    if (boardPicture == nullptr || clearMapImage == nullptr) {
        engine::Log::Warning("the completion screen found no board picture to show");
        return;
    }
    engine::RectTransform& picture = boardPicture->gameObject()->transform();
    engine::RectTransform& frame = clearMapImage->gameObject()->transform();
    // Takes the picture out of the play screen, which is switched off when its fade ends and would
    // hide the picture with it. CentreInPlace has to follow, since it works with the scale of the
    // new parent.
    boardPicture->gameObject()->SetParent(clearMapImage->gameObject(), true);
    CentreInPlace(picture);
    engine::Tweens::Move(picture, frame.position(), FADE_DURATION);
    // Only the image component is switched off: its game object is now the parent of the flying
    // picture and must stay active.
    clearMapImage->SetEnabled(false);
    // The sprite is shared with the board, so the reveal paints into the board's own texture.
    clearMapImage->sprite = boardPicture->sprite;
    engine::Weak<CompleteScreen> self(this);
    engine::Weak<engine::Image> board(boardPicture);
    // Move and Size last equally long, so the end of this one is the end of the flight. The
    // frame's image then takes over with the same sprite at the same place and size.
    engine::Tweens::Size(picture, frame.size(), FADE_DURATION)
        ->OnComplete([self, board, colorSprite] {
            CompleteScreen* screen = self.Get();
            if (screen == nullptr)
                return;
            if (engine::Image* image = board.Get())
                image->gameObject()->SetActive(false);
            screen->clearMapImage->SetEnabled(true);
            if (colorSprite)
                screen->StartRoutine(screen->FloodFillImage(colorSprite));
        });
}

void CompleteScreen::PopButtons() {
    for (engine::GameObject* button : {nextButton, menuButton}) {
        if (button == nullptr)
            continue;
        // Scale 0 keeps the buttons out of sight through the delay; OutBack carries them a little
        // past full size before they settle at 1.
        button->transform().localScale = {0, 0, 0};
        engine::Tweens::Scale(button->transform(), {1, 1, 1}, BUTTON_DURATION)
            ->SetDelay(BUTTON_DELAY)
            .SetEase(engine::Ease::OutBack)
            .SetLink(button);
    }
}

// The sprite is taken by value, so the routine keeps it alive across its waits. With no active
// stage the size falls back to 5, which gives 0.04 s a wave.
engine::Routine CompleteScreen::FloodFillImage(std::shared_ptr<engine::Sprite> colorSprite) {
    const Nonogram::StageInfo* stage = NonogramMgr::Instance()->ActiveStageInfo();
    const float delay = WaveDelay(stage != nullptr ? static_cast<int>(stage->sizeType) : 5);
    std::shared_ptr<engine::Texture> copyTexture =
        clearMapImage->sprite ? clearMapImage->sprite->GetTexture() : nullptr;
    co_await FloodFillColor::FloodFillAnimation(colorSprite->GetTexture(), copyTexture, 0, 0,
                                                delay);
}

// Walks a masterpiece in the order of FirstIncompleteTile. With tiles 1 and 2 complete, 3 invalid
// and 4 valid, it marks 3 and returns true at 4, and a click on Next then finds 4. The walk stops
// at the first valid tile, so later ones are left unmarked.
bool CompleteScreen::HasNextStage() const {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    if (catalogue->playHowTo)
        return false;
    if (catalogue->playBigMap) {
        Nonogram::BigStageInfo* masterpiece = catalogue->ActiveBigStageInfo();
        if (masterpiece == nullptr)
            return false;
        for (const auto& line : masterpiece->stageInfos) {
            for (const Nonogram::StageInfo& tile : line) {
                if (catalogue->IsCompleteStage(tile.uniqueKey))
                    continue;
                if (BigStagePage::ValidMapCheck(*masterpiece, tile))
                    return true;
                // Never played: passing over it counts it as done.
                catalogue->SetCompleteStage(tile.uniqueKey);
            }
        }
        return false;
    }
    const FloorStageInfo* floor = catalogue->ActiveFloorStageInfo();
    if (floor == nullptr)
        return false;
    return NextNormalStage(*catalogue, *floor) != nullptr;
}

void CompleteScreen::OnNextButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    NonogramMgr* catalogue = NonogramMgr::Instance();
    // The new stage is made active before the scene loads. When the search finds nothing, the
    // active stage stays as it was and the play scene is loaded all the same.
    if (catalogue->playBigMap) {
        if (const Nonogram::StageInfo* tile = FirstIncompleteTile(*catalogue))
            catalogue->SetActiveStageInfo(*tile);
    } else if (const FloorStageInfo* floor = catalogue->ActiveFloorStageInfo()) {
        if (const std::string* uniqueKey = NextNormalStage(*catalogue, *floor)) {
            // The split returns the bare key and writes the size into this variable. That one
            // number then serves as both size arguments and as the SizeType, so a size of 10
            // stands for a 10 x 10 stage.
            int size = 0;
            const std::string key =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(*uniqueKey, size);
            catalogue->SetActiveStageInfo(Nonogram::StageInfo(
                key, size, size, static_cast<Nonogram::StageInfo::SizeType>(size)));
        }
    }
    engine::Engine::Current().LoadScene(SceneNames::PLAY);
}

void CompleteScreen::OnMenuButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    engine::Engine::Current().LoadScene(SceneNames::MAIN);
}

}  // namespace Quillfen::Palomir
