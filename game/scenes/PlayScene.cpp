#include "game/scenes/PlayScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeBehaviour.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/ScreenController.h"
#include "framework/sound/SoundMgr.h"
#include "game/options/BackgroundInk.h"
#include "game/options/OptionBuilders.h"
#include "game/play/ColumnClueFit.h"
#include "game/play/MarkChoiceLook.h"
#include "game/play/PlayBuilders.h"
#include "game/play/PlayKeyboard.h"
#include "game/scenes/SceneCanvas.h"
#include "game/scenes/SceneLayers.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/PlayBoard.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using Nonogram::PlayBoard;

// A clue label in the theme's ink, two-digit clues in the warm hue so they read as one number.
// The alpha stays the label's own, as a completed line dims its clues through it. The look is
// put on when the frame is laid out, by which time the label has its number, so not even the
// board's first frame shows a clue in another colour.
class ClueLook : public DarkModeBehaviour {
public:
    void DarkModeChanged(bool dark) override {
        darkMode = dark;
        applied = false;
    }

protected:
    void Layout() override {
        auto* label = gameObject()->GetComponent<Nonogram::LogicText>();
        if (applied || label == nullptr || !darkMode)
            return;
        const float alpha = label->color.a;
        label->color = (label->IsTwoDigit() ? Theme::ACCENT_INK : Theme::INK).For(*darkMode);
        label->color.a = alpha;
        applied = true;
    }

private:
    bool applied = false;
};

void PlayButtonSound() {
    SoundMgr::Instance()->PlayButtonSound();
}

// The board's card, its colours and the clue views' look.
void DressBoard(PlayBoard& b) {
    // A card behind the board and its clues, placed with them for each map.
    GameObject* card = Kit::Panel(b.board->parent(), "BoardCard", UiRect::Fill());
    card->SetSiblingIndex(b.board->GetSiblingIndex());
    b.fit->frame = &card->transform();

    b.game->lightModeMapColor = Theme::INK.light;
    b.game->darkModeMapColor = Theme::INK.dark;
    b.grid->lineColor = Theme::GRID_LINE;
    b.grid->edgeLineColor = Theme::GRID_EDGE;
    for (auto* templ : {&b.lines->hLogicGroupTemplate, &b.lines->vLogicGroupTemplate}) {
        *templ = [plain = *templ](GameObject* parent) {
            Nonogram::LogicGroupViewControll* view = plain(parent);
            if (auto* done = view->completeImage->GetComponent<engine::Image>())
                Kit::FollowDarkMode(*done, Theme::LINE_DONE);
            view->textTemplate = [text = view->textTemplate](GameObject* holder) {
                Nonogram::LogicText* label = text(holder);
                label->gameObject()->AddComponent<ClueLook>();
                label->gameObject()->AddComponent<ColumnClueFit>();
                return label;
            };
            return view;
        };
    }
}

// The crosses, the lives, the hint count's badge and the run-length label.
void DressMarks(PlayBoard& b) {
    b.crosses->crossTemplate = [](GameObject* parent) {
        // Placed like the cells, from the field's lower-left corner; sized by the controller.
        GameObject* cross = UiRect::LowerLeft({}, {}).Create("Cross", parent);
        auto* image = cross->AddComponent<engine::Image>();
        image->sprite = KitSprites::IconSprite(Icon::Close);
        image->raycastTarget = false;
        Kit::FollowDarkMode(*image, Theme::INK_SOFT);
        return cross;
    };
    b.lives->lifeTemplate = [](GameObject* parent) {
        engine::Image* life =
            Kit::IconImage(parent, "Life", Icon::Heart, UiRect::Center({}, {30, 30}));
        BackgroundInk::Follow(*life, Theme::HEART);
        return life->gameObject();
    };
    // The count sits on a badge of its own at the button's corner, so it reads over any picture.
    GameObject* count = b.hints->text->gameObject();
    GameObject* badge = Kit::Rect(count->parent(), "HintBadge", UiRect::Center({}, {}));
    const engine::RectTransform& place = count->transform();
    badge->transform().anchorMin = place.anchorMin;
    badge->transform().anchorMax = place.anchorMax;
    badge->transform().anchoredPosition = place.anchoredPosition;
    badge->transform().sizeDelta = place.sizeDelta;
    badge->SetSiblingIndex(count->GetSiblingIndex());
    auto* disc = badge->AddComponent<engine::Image>();
    disc->sprite = KitSprites::RoundButton(KitSprites::Face::Normal);
    disc->preserveAspect = true;
    disc->raycastTarget = false;
    Kit::FollowDarkMode(*disc, Theme::PANEL);
    Kit::FollowDarkMode(*b.hints->text, Theme::INK);
    b.hints->text->fontSize = Theme::SMALL_SIZE;
    b.hints->text->bold = true;
    Kit::FollowDarkMode(*b.touchLabel->GetComponent<engine::Text>(), Theme::INK);
}

void DressButtons(PlayBoard& b) {
    Kit::DressAsIconButton(b.hintButton, Icon::Hint, Kit::ButtonStyle::Accent);
    Kit::DressAsIconButton(b.undoButton, Icon::Undo);
    Kit::DressAsIconButton(b.redoButton, Icon::Redo);
    const Icon arrows[4] = {Icon::ArrowLeft, Icon::ArrowRight, Icon::ArrowDown, Icon::ArrowUp};
    for (int i = 0; i < 4; ++i)
        Kit::DressAsIconButton(b.directionButtons[i], arrows[i]);
    Kit::DressAsIconButton(b.oButton, Icon::O, Kit::ButtonStyle::Primary);
    Kit::DressAsIconButton(b.xButton, Icon::X);
    auto* marks = b.oButton->parent()->AddComponent<MarkChoiceLook>();
    marks->gameController = b.game;
    marks->oButton = b.oButton;
    marks->xButton = b.xButton;
}

// The sounds, vibration and toasts, which the plain board leaves silent.
void WireServices(PlayBoard& b) {
    b.touch->playButtonSound = PlayButtonSound;
    b.pad->playButtonSound = PlayButtonSound;
    b.hints->playButtonSound = PlayButtonSound;
    b.undo->playButtonSound = PlayButtonSound;
    b.touch->vibrate = engine::Device::Vibrate;
    b.pad->vibrate = engine::Device::Vibrate;
    b.hints->showLongToast = [](const std::string& key) {
        engine::Device::ShowToast(Localization::LocalizationMgr::Instance()->GetString(key),
                                  engine::ToastLength::Long);
    };
    b.game->playWrongSound = [] {
        SoundMgr* sound = SoundMgr::Instance();
        sound->PlayOneShot(sound->wrong);
    };
}

}  // namespace

void PlayScene::Build(engine::Scene&) {
    const SceneLayers layers = SceneLayers::Build();

    GameObject* playObject = SceneCanvas::Layer(layers.screens, "Play");
    auto* playScreen = playObject->AddComponent<GameScreens::GameScreen>();
    playScreen->id = "Play";
    PlayBoard board = PlayBoard::Build(playObject);
    DressBoard(board);
    DressMarks(board);
    DressButtons(board);
    WireServices(board);
    board.game->gameObject()->AddComponent<PlayKeyboard>()->Wire(board, layers.popupStateMachine);
    CompleteScreen* complete = BuildCompleteScreen(layers.screens);
    complete->screenController = layers.screenController;
    layers.screenController->screens = {playScreen, complete};

    layers.popupStateMachine->popups = {
        BuildPausePopup(layers.popups), BuildFailPopup(layers.popups),
        BuildOptionPopup(layers.popups), BuildHowToPopup(layers.popups)};

    GameObject* playFlow = layers.FlowObject("PlayController");
    PlayController* play = BuildPlayController(playFlow, board.game, layers.screenController,
                                               layers.popupStateMachine);
    const engine::Vector2 bar{Theme::ICON_BUTTON_SIZE, Theme::ICON_BUTTON_SIZE};
    const float barTop = (PlayBoard::TOP_BAR - Theme::ICON_BUTTON_SIZE) / 2;
    Kit::IconButton(playObject, "PauseButton", Icon::Pause, UiRect::Top(-238, barTop, bar),
                    [play] { play->OnBackButtonClick(); });
    Kit::IconButton(playObject, "OptionButton", Icon::Gear, UiRect::Top(238, barTop, bar),
                    [play] { play->OnOptionButtonClick(); });

    layers.WakeMachines();
    // The board's cell size comes from its laid-out rectangle when the play flow starts.
    engine::Engine::Current().ForceLayout();
    playFlow->SetActive(true);
}

}  // namespace Quillfen::Palomir
