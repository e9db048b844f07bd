#include "tests/game/play/PlayFlowFixture.h"

#include "engine/Engine.h"
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/GameScreen.h"
#include "framework/screens/ScreenController.h"
#include "framework/sound/SoundMgr.h"
#include "game/app/AppMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/StageCataloguePort.h"
#include "game/play/PlayBuilders.h"
#include "nonogram/CrossController.h"
#include "nonogram/GridGenerator.h"
#include "nonogram/HintController.h"
#include "nonogram/LifeController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/UndoController.h"
#include "nonogram/controls/InputController.h"
#include "nonogram/controls/TouchControllState.h"
#include "nonogram/controls/TouchInfoImage.h"

namespace Quillfen::Palomir::play_test {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using Nonogram::NonogramSetting;

GameObject* Make(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().anchoredPosition = position;
    object->transform().sizeDelta = size;
    return object;
}

GameObject* Stretched(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetStretch();
    return object;
}

Image* Picture(GameObject* object, engine::Color color, bool raycastTarget = false) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Nonogram::LogicGroupViewControll* MakeClueView(GameObject* parent, bool horizontal) {
    GameObject* object = GameObject::Create(horizontal ? "Row" : "Column", parent);
    auto* view = object->AddComponent<Nonogram::LogicGroupViewControll>();
    GameObject* texts = Stretched("Texts", object);
    if (horizontal)
        texts->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment =
            engine::TextAlignment::MiddleRight;
    else
        texts->AddComponent<engine::VerticalLayoutGroup>()->childAlignment =
            engine::TextAlignment::LowerCenter;
    view->textParent = &texts->transform();
    view->outline = Stretched("Outline", object);
    Picture(view->outline, {1, 0.9f, 0.4f, 0.4f});
    view->outline->SetActive(false);
    view->completeImage = Stretched("Complete", object);
    Picture(view->completeImage, {0.4f, 0.8f, 0.4f, 0.3f});
    view->completeImage->SetActive(false);
    view->textTemplate = [](GameObject* holder) {
        auto* label = GameObject::Create("Clue", holder)->AddComponent<Nonogram::LogicText>();
        label->raycastTarget = false;
        return label;
    };
    return view;
}

// The board of the play screen, as small as the game controller allows: no pad, plain looks.
Nonogram::GameController* BuildBoard(GameObject* screen, GameObject* holder) {
    auto* game = GameObject::Create("Game", holder)->AddComponent<Nonogram::GameController>();
    auto* checker = GameObject::Create("Cells", holder)->AddComponent<Nonogram::LogicChecker>();
    checker->gameController = game;

    GameObject* board = Make("Board", screen, {48, 60}, {480, 480});
    GameObject* columns = GameObject::Create("ColumnClues", board);
    columns->transform().anchorMin = {0, 1};
    columns->transform().anchorMax = {1, 1};
    columns->transform().pivot = {0.5f, 0};
    columns->transform().sizeDelta = {0, Nonogram::LogicGroupController::MAX_HEIGHT};
    columns->AddComponent<engine::HorizontalLayoutGroup>();
    GameObject* rows = GameObject::Create("RowClues", board);
    rows->transform().anchorMin = {0, 0};
    rows->transform().anchorMax = {0, 1};
    rows->transform().pivot = {1, 0.5f};
    rows->transform().sizeDelta = {Nonogram::LogicGroupController::MAX_WIDTH, 0};
    rows->AddComponent<engine::VerticalLayoutGroup>();
    auto* lines =
        GameObject::Create("Clues", board)->AddComponent<Nonogram::LogicGroupController>();
    lines->gameController = game;
    lines->verticalLogicGroupHolder = &columns->transform();
    lines->horizontalLogicGroupHolder = &rows->transform();
    lines->vLogicGroupTemplate = [](GameObject* parent) { return MakeClueView(parent, false); };
    lines->hLogicGroupTemplate = [](GameObject* parent) { return MakeClueView(parent, true); };

    GameObject* field = Stretched("InputField", board);
    Picture(field, {1, 1, 1, 0.6f}, true);
    auto* input = field->AddComponent<Nonogram::InputController>();
    input->gameController = game;
    input->inputField = &field->transform();
    GameObject* pictureObject = Stretched("Picture", field);
    auto* renderer = pictureObject->AddComponent<Nonogram::NonogramRenderer>();
    renderer->image = Picture(pictureObject, engine::Color::White());
    auto* grid = Stretched("Grid", field)->AddComponent<Nonogram::GridGenerator>();
    grid->lineColor = {0.5f, 0.5f, 0.5f, 1};
    auto* crosses = Stretched("Crosses", field)->AddComponent<Nonogram::CrossController>();
    crosses->gameController = game;
    crosses->crossTemplate = [](GameObject* parent) {
        GameObject* cross = GameObject::Create("Cross", parent);
        cross->transform().anchorMin = cross->transform().anchorMax = {0, 0};
        cross->transform().pivot = {0, 0};
        Picture(cross, {0.2f, 0.2f, 0.2f, 1});
        return cross;
    };
    GameObject* touchObject = Stretched("Touch", field);
    auto* touch = touchObject->AddComponent<Nonogram::TouchControllState>();
    touch->gameController = game;
    GameObject* highlight = GameObject::Create("Highlight", touchObject);
    highlight->transform().anchorMin = highlight->transform().anchorMax = {0, 0};
    highlight->transform().pivot = {0, 0};
    Picture(highlight, {1, 0.85f, 0.2f, 0.35f});
    touch->highlightImage = &highlight->transform();
    GameObject* touchLabel = Make("TouchInfo", touchObject, {}, {80, 50});
    auto* labelText = touchLabel->AddComponent<engine::Text>();
    labelText->raycastTarget = false;
    touch->touchInfoImage = touchLabel->AddComponent<Nonogram::TouchInfoImage>();
    touch->touchInfoImage->text = labelText;

    GameObject* lifePanel = Make("LifePanel", screen, {-150, 420}, {220, 40});
    auto* lives = lifePanel->AddComponent<Nonogram::LifeController>();
    lives->gameController = game;
    GameObject* lifeRow = Stretched("Lives", lifePanel);
    lifeRow->AddComponent<engine::HorizontalLayoutGroup>();
    lives->lifeLayoutGroup = &lifeRow->transform();
    lives->lifeTemplate = [](GameObject* parent) {
        GameObject* icon = Make("Life", parent, {}, {30, 30});
        Picture(icon, {0.9f, 0.2f, 0.3f, 1});
        return icon;
    };
    GameObject* hintPanel = Make("HintPanel", screen, {60, 420}, {80, 80});
    auto* hints = hintPanel->AddComponent<Nonogram::HintController>();
    hints->gameController = game;
    GameObject* hintButton = Make("HintButton", hintPanel, {}, {80, 80});
    Picture(hintButton, {0.8f, 0.8f, 0.8f, 1}, true);
    hints->button = hintButton->AddComponent<engine::Button>();
    hints->text = Make("HintCount", hintPanel, {0, -50}, {60, 30})->AddComponent<engine::Text>();
    GameObject* undoPanel = Make("UndoPanel", screen, {200, 420}, {180, 80});
    auto* undo = undoPanel->AddComponent<Nonogram::UndoController>();
    undo->gameController = game;
    GameObject* undoButton = Make("Undo", undoPanel, {-45, 0}, {80, 80});
    Picture(undoButton, {0.8f, 0.8f, 0.8f, 1}, true);
    GameObject* redoButton = Make("Redo", undoPanel, {45, 0}, {80, 80});
    Picture(redoButton, {0.8f, 0.8f, 0.8f, 1}, true);
    undo->undoButton = undoButton->AddComponent<engine::Button>();
    undo->redoButton = redoButton->AddComponent<engine::Button>();

    game->logicGroupController = lines;
    game->nonogramRenderer = renderer;
    game->gridGenerator = grid;
    game->inputController = input;
    game->logicChecker = checker;
    game->crossController = crosses;
    game->undoController = undo;
    game->lifeController = lives;
    game->hintController = hints;
    game->controllStates = {touch};
    return game;
}

// The play scene: the "Play" screen with the board and a back button, the completion screen,
// the popups (a bare stand-in for "Option") and the play flow.
void BuildPlayScene(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* holder = GameObject::Create("Controllers", canvas);
    GameObject* screens = Stretched("Screens", canvas);
    GameObject* playObject = Stretched("Play", screens);
    auto* playScreen = playObject->AddComponent<GameScreens::GameScreen>();
    playScreen->id = "Play";
    Nonogram::GameController* game = BuildBoard(playObject, holder);
    GameObject* back = Make("BackButton", playObject, {-230, 460}, {80, 60});
    Picture(back, {0.7f, 0.7f, 0.7f, 1}, true);
    auto* backButton = back->AddComponent<engine::Button>();
    CompleteScreen* complete = BuildCompleteScreen(screens);

    GameObject* popups = Stretched("Popups", canvas);
    PausePopup* pause = BuildPausePopup(popups);
    FailPopup* fail = BuildFailPopup(popups);
    Tumblewick::HowToPopup* howTo = BuildHowToPopup(popups);
    GameObject* optionObject = Stretched("Option", popups);
    optionObject->SetActive(false);
    auto* option = optionObject->AddComponent<Popups::CallbackPopup>();
    option->popupID = "Option";

    GameObject* machines = GameObject::Create("Machines", holder);
    machines->SetActive(false);
    auto* screenController = machines->AddComponent<ScreenController>(
        std::vector<GameScreens::GameScreen*>{playScreen, complete});
    auto* popupMachine = machines->AddComponent<Popups::PopupStateMachine>(
        std::vector<Popups::Popup*>{pause, fail, howTo, option});
    machines->SetActive(true);
    complete->screenController = screenController;
    auto* touch = dynamic_cast<Nonogram::TouchControllState*>(game->controllStates.front());
    touch->currentTutorialPopup = [popupMachine]() -> const Nonogram::ITutorialPopup* {
        return dynamic_cast<const Nonogram::ITutorialPopup*>(
            popupMachine->stateMachine.CurrentState());
    };
    PlayController* controller = BuildPlayController(holder, game, screenController, popupMachine);
    backButton->onClick.Add([controller] { controller->OnBackButtonClick(); });
}

}  // namespace

PlayFlowFixture::PlayFlowFixture()
    : savedLifeMode(NonogramSetting::LifeMode),
      savedAutoCross(NonogramSetting::AutoCross),
      savedMapColor(NonogramSetting::MapColor) {
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options options;
    options.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(options);
    NonogramSetting::LifeMode = false;
    NonogramSetting::AutoCross = true;
    NonogramSetting::MapColor = false;
    engine::Engine& engine = host->engine();
    engine.RegisterScene("Main", [](engine::Scene&) { GameObject::Create("MainMarker"); });
    engine.RegisterScene("Play", BuildPlayScene);
    SoundMgr* sound = SoundMgr::Instance();
    sound->button.clip = engine::AudioClip::Load("Sounds/button");
    sound->clear.clip = engine::AudioClip::Load("Sounds/clear");
    sound->fail.clip = engine::AudioClip::Load("Sounds/fail");
    sound->wrong.clip = engine::AudioClip::Load("Sounds/wrong");
    // The back key and the application's leaving go through the manager; rewarded videos are
    // ready a moment after the ad service starts.
    AppMgr::Instance();
    GoogleMobileAdsMgr::Instance();
    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->gameObject()->AddComponent<StageCataloguePort>(*catalogue);
    Seconds(engine::Ads::timing().loadSeconds + 0.1);
}

PlayFlowFixture::~PlayFlowFixture() {
    DarkMode::SetUseDarkMode(false);
    host.reset();
    engine::Audio::Install(nullptr);
    NonogramSetting::LifeMode = savedLifeMode;
    NonogramSetting::AutoCross = savedAutoCross;
    NonogramSetting::MapColor = savedMapColor;
}

void PlayFlowFixture::PlayStage(const std::string& uniqueKey) {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->playHowTo = false;
    catalogue->playBigMap = false;
    for (const FloorStageInfo* floor :
         {&catalogue->firstFloorStageInfo, &catalogue->secondFloorStageInfo,
          &catalogue->thirdFloorStageInfo, &catalogue->fourthFloorStageInfo}) {
        for (const std::string& key : floor->stageInfosUniqueKeys) {
            if (key == uniqueKey)
                catalogue->SetFloorStageInfo(floor);
        }
    }
    int size = 0;
    const std::string key =
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo(key, size, size, static_cast<Nonogram::StageInfo::SizeType>(size)));
    LoadPlay();
}

void PlayFlowFixture::PlayTutorial() {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->playHowTo = true;
    catalogue->playBigMap = false;
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo("howTo", 5, 5, Nonogram::StageInfo::SizeType::Five));
    LoadPlay();
}

void PlayFlowFixture::LoadPlay() {
    host->engine().LoadScene("Play");
    // The scene is built at the end of this frame and starts in the next.
    Frames(2);
}

GameObject* PlayFlowFixture::Find(const std::string& path) const {
    size_t start = 0;
    size_t slash = path.find('/');
    GameObject* object = host->engine().Find(path.substr(0, slash));
    while (object != nullptr && slash != std::string::npos) {
        start = slash + 1;
        slash = path.find('/', start);
        const std::string name = path.substr(start, slash - start);
        GameObject* next = nullptr;
        for (size_t i = 0; i < object->childCount(); ++i) {
            GameObject* child = object->GetChild(i);
            if (child->name == name && (next == nullptr || child->activeInHierarchy()))
                next = child;
        }
        object = next;
    }
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

Vector2 PlayFlowFixture::ScreenPoint(Vector2 world) const {
    return {world.x, static_cast<float>(host->Size().y) - world.y};
}

void PlayFlowFixture::Tap(const std::string& path) {
    GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path << " is not shown";
    const Vector2 centre = object->transform().WorldRect().center();
    // A finger lands on whatever is on top; a covered button would silently miss.
    GameObject* hit = host->engine().eventSystem().RaycastTop(centre);
    EXPECT_TRUE(hit != nullptr && (hit == object || hit->IsChildOf(object)))
        << path << " is covered by " << (hit != nullptr ? hit->name : "nothing");
    const Vector2 at = ScreenPoint(centre);
    host->Tap(at.x, at.y);
}

void PlayFlowFixture::BackKey() {
    host->Key(engine::KeyCode::Escape, true);
    Frames();
    host->Key(engine::KeyCode::Escape, false);
    Frames();
}

void PlayFlowFixture::Drag(engine::Vector2Int from, engine::Vector2Int to) {
    Nonogram::GameController* game = Game();
    ASSERT_NE(game, nullptr);
    const engine::Rect field = game->inputController->inputField->WorldRect();
    const float cell = field.width / static_cast<float>(std::max(game->width, game->height));
    auto point = [&](engine::Vector2Int c) {
        return ScreenPoint({field.x + (c.x + 0.5f) * cell, field.y + (c.y + 0.5f) * cell});
    };
    Vector2 at = point(from);
    host->PointerDown(0, at.x, at.y);
    Frames();
    engine::Vector2Int cellAt = from;
    while (cellAt != to) {
        cellAt.x += (to.x > cellAt.x) - (to.x < cellAt.x);
        cellAt.y += (to.y > cellAt.y) - (to.y < cellAt.y);
        at = point(cellAt);
        host->PointerMove(0, at.x, at.y);
        Frames();
    }
    host->PointerUp(0, at.x, at.y);
    Frames();
}

std::vector<std::vector<bool>> PlayFlowFixture::Solution() const {
    Nonogram::GameController* game = Game();
    std::vector<std::vector<bool>> cells(game->height, std::vector<bool>(game->width));
    for (int y = 0; y < game->height; ++y) {
        for (int x = 0; x < game->width; ++x)
            cells[y][x] = game->nonogramRenderer->IsColorPixel(x, y);
    }
    return cells;
}

void PlayFlowFixture::SolveByDrags() {
    const auto cells = Solution();
    for (int y = 0; y < static_cast<int>(cells.size()); ++y) {
        const int width = static_cast<int>(cells[y].size());
        for (int x = 0; x < width;) {
            if (!cells[y][x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < width && cells[y][end + 1])
                ++end;
            // Cells filled by an earlier run's auto-cross stay as they are; picture cells are
            // never crossed, so each run is still empty here.
            Drag({x, y}, {end, y});
            x = end + 1;
        }
    }
}

Nonogram::GameController* PlayFlowFixture::Game() const {
    GameObject* object = host->engine().Find("Game");
    return object != nullptr ? object->GetComponent<Nonogram::GameController>() : nullptr;
}

int PlayFlowFixture::OneShots(const std::string& clipName) const {
    int count = 0;
    for (const auto& entry : audio->Of(engine::RecordingAudio::Kind::OneShot)) {
        if (entry.clip == "Sounds/" + clipName)
            ++count;
    }
    return count;
}

std::string PlayFlowFixture::SceneName() const {
    return host->engine().ActiveScene().name;
}

}  // namespace Quillfen::Palomir::play_test
