#include "tests/nonogram/play/PlayScreen.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/TouchInfoImage.h"

namespace play_test {

namespace {

using engine::GameObject;
using engine::Image;
using engine::PointerInput;
using engine::RectTransform;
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

// Placed like the cells: from the parent's lower-left corner.
void AnchorAtCorner(RectTransform& rect) {
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
}

Image* Picture(GameObject* object, engine::Color color, bool raycastTarget = false) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

GameObject* ButtonObject(const char* name, GameObject* parent, Vector2 position) {
    GameObject* object = Make(name, parent, position, {80, 80});
    Picture(object, {0.8f, 0.8f, 0.8f, 1}, true);
    return object;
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

}  // namespace

std::shared_ptr<engine::Texture> MakePicture(const Rows& picture) {
    const int height = static_cast<int>(picture.size());
    const int width = static_cast<int>(picture.front().size());
    auto texture = engine::Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool cell = picture[height - 1 - y][x] == '#';
            texture->SetPixel(x, y,
                              cell ? engine::Color(0.3f, 0.5f, 0.7f, 1) : engine::Color::Clear());
        }
    }
    texture->Apply();
    return texture;
}

FakeCatalogue::FakeCatalogue(std::shared_ptr<engine::Texture> picture_, std::string key)
    : picture(std::move(picture_)),
      stage(std::move(key), picture->Width(), picture->Height(),
            static_cast<Nonogram::StageInfo::SizeType>(picture->Width())) {
    SetCurrent(this);
}

FakeCatalogue::~FakeCatalogue() = default;

PlayScreen::PlayScreen()
    : savedLifeMode(NonogramSetting::LifeMode),
      savedAutoCross(NonogramSetting::AutoCross),
      savedMapColor(NonogramSetting::MapColor),
      savedVibration(NonogramSetting::UseVibration) {
    engine::HeadlessHost::Options options;
    options.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(options);
    Progress().LoadSaveData();
    Quillfen::DarkMode::SetUseDarkMode(false);
}

PlayScreen::~PlayScreen() {
    Quillfen::DarkMode::SetUseDarkMode(false);
    host.reset();
    catalogue.reset();
    NonogramSetting::LifeMode = savedLifeMode;
    NonogramSetting::AutoCross = savedAutoCross;
    NonogramSetting::MapColor = savedMapColor;
    NonogramSetting::UseVibration = savedVibration;
}

Nonogram::NonogramProgressSaveController& PlayScreen::Progress() const {
    return Nonogram::NonogramProgressSaveController::Instance();
}

bool PlayScreen::Store(const Rows& picture, const Rows& board, int lifeCount, int hintCount,
                       bool isLifeMode) {
    const int width = static_cast<int>(picture.front().size());
    const Nonogram::StageInfo stage("stage", width, static_cast<int>(picture.size()),
                                    static_cast<Nonogram::StageInfo::SizeType>(width));
    Nonogram::NonogramProgressSaveController::Progress record;
    for (size_t y = board.size(); y-- > 0;) {
        std::vector<CellState> row;
        for (char c : board[y])
            row.push_back(nonogram_test::ParseCell(c));
        record.cellStates.push_back(row);
    }
    record.lifeCount = lifeCount;
    record.hintCount = hintCount;
    record.isLifeMode = isLifeMode;
    Progress().SetProgress(stage.uniqueKey, record);
    if (!Progress().SaveSaveData())
        return false;
    // Read back from the file, as the next session would.
    Progress().LoadSaveData();
    return true;
}

void PlayScreen::Start(const Rows& picture, PlaySettings settings) {
    NonogramSetting::LifeMode = settings.lifeMode;
    NonogramSetting::AutoCross = settings.autoCross;
    NonogramSetting::UseVibration = settings.vibration;
    catalogue = std::make_unique<FakeCatalogue>(MakePicture(picture), "stage");
    Build();
    host->engine().ForceLayout();
    game->Init();
    Frame();
}

void PlayScreen::Build() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();

    game = GameObject::Create("Game", canvas)->AddComponent<GameController>();
    checker = GameObject::Create("Cells", canvas)->AddComponent<Nonogram::LogicChecker>();
    checker->gameController = game;

    // The board: 480 units wide, with the clues above it and to its left.
    GameObject* board = Make("Board", canvas, {48, -40}, {480, 480});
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
    lines = GameObject::Create("Clues", board)->AddComponent<Nonogram::LogicGroupController>();
    lines->gameController = game;
    lines->verticalLogicGroupHolder = &columns->transform();
    lines->horizontalLogicGroupHolder = &rows->transform();
    lines->vLogicGroupTemplate = [](GameObject* parent) { return MakeClueView(parent, false); };
    lines->hLogicGroupTemplate = [](GameObject* parent) { return MakeClueView(parent, true); };

    GameObject* field = Stretched("InputField", board);
    Picture(field, engine::Color::Clear(), true);
    input = field->AddComponent<Nonogram::InputController>();
    input->gameController = game;
    input->inputField = &field->transform();

    GameObject* pictureObject = Stretched("Picture", field);
    renderer = pictureObject->AddComponent<Nonogram::NonogramRenderer>();
    renderer->image = Picture(pictureObject, engine::Color::White());
    grid = Stretched("Grid", field)->AddComponent<Nonogram::GridGenerator>();
    grid->lineColor = {0.5f, 0.5f, 0.5f, 1};
    crosses = Stretched("Crosses", field)->AddComponent<Nonogram::CrossController>();
    crosses->gameController = game;
    crosses->crossTemplate = [](GameObject* parent) {
        GameObject* cross = GameObject::Create("Cross", parent);
        AnchorAtCorner(cross->transform());
        Picture(cross, engine::Color::Black());
        auto* look = cross->AddComponent<Quillfen::DarkModeColor>();
        look->lightModeColor = {0.2f, 0.2f, 0.2f, 1};
        look->darkModeColor = {0.9f, 0.9f, 0.9f, 1};
        return cross;
    };

    GameObject* touchObject = Stretched("Touch", field);
    touch = touchObject->AddComponent<Nonogram::TouchControllState>();
    touch->gameController = game;
    highlight = GameObject::Create("Highlight", touchObject);
    AnchorAtCorner(highlight->transform());
    Picture(highlight, {1, 0.85f, 0.2f, 0.35f});
    touch->highlightImage = &highlight->transform();
    touchLabel = Make("TouchInfo", touchObject, {}, {80, 50});
    auto* labelText = touchLabel->AddComponent<engine::Text>();
    labelText->raycastTarget = false;
    touch->touchInfoImage = touchLabel->AddComponent<Nonogram::TouchInfoImage>();
    touch->touchInfoImage->text = labelText;
    touch->playButtonSound = [this] { ++buttonSounds; };
    touch->vibrate = [this](int ms) { vibrations.push_back(ms); };

    GameObject* cursorObject = Stretched("Cursor", field);
    cursor = cursorObject->AddComponent<Nonogram::SelectedCellGrid>();
    GameObject* rowBand = GameObject::Create("RowBand", cursorObject);
    rowBand->transform().anchorMin = {0, 0};
    rowBand->transform().anchorMax = {1, 0};
    rowBand->transform().pivot = {0, 0};
    rowBand->transform().sizeDelta = {0, 10};
    Picture(rowBand, {0.2f, 0.6f, 1, 0.15f});
    GameObject* columnBand = GameObject::Create("ColumnBand", cursorObject);
    columnBand->transform().anchorMin = {0, 0};
    columnBand->transform().anchorMax = {0, 1};
    columnBand->transform().pivot = {0, 0};
    columnBand->transform().sizeDelta = {10, 0};
    Picture(columnBand, {0.2f, 0.6f, 1, 0.15f});
    GameObject* frame = GameObject::Create("Frame", cursorObject);
    GameObject* light = GameObject::Create("Light", frame);
    Picture(light, {0.1f, 0.3f, 1, 0.6f});
    GameObject* dark = GameObject::Create("Dark", frame);
    Picture(dark, {1, 0.8f, 0.2f, 0.6f});
    cursor->horizontalHighlightImage = &rowBand->transform();
    cursor->verticalHighlightImage = &columnBand->transform();
    cursor->gridHolder = &frame->transform();
    cursor->lightGrid = &light->transform();
    cursor->darkGrid = &dark->transform();

    GameObject* padObject = Stretched("Pad", field);
    pad = padObject->AddComponent<Nonogram::PadControllState>();
    pad->gameController = game;
    pad->selectedCellGrid = cursor;
    pad->playButtonSound = [this] { ++buttonSounds; };
    pad->vibrate = [this](int ms) { vibrations.push_back(ms); };

    // The panels above the board.
    GameObject* lifePanel = Make("LifePanel", canvas, {-150, 420}, {220, 40});
    lives = lifePanel->AddComponent<Nonogram::LifeController>();
    lives->gameController = game;
    GameObject* lifeRow = Stretched("Lives", lifePanel);
    lifeRow->AddComponent<engine::HorizontalLayoutGroup>();
    lives->lifeLayoutGroup = &lifeRow->transform();
    lives->lifeTemplate = [](GameObject* parent) {
        GameObject* icon = Make("Life", parent, {}, {30, 30});
        Picture(icon, {0.9f, 0.2f, 0.3f, 1});
        return icon;
    };

    GameObject* hintPanel = Make("HintPanel", canvas, {60, 420}, {80, 80});
    hints = hintPanel->AddComponent<Nonogram::HintController>();
    hints->gameController = game;
    hintButton = ButtonObject("HintButton", hintPanel, {});
    hints->button = hintButton->AddComponent<engine::Button>();
    hints->text = Make("HintCount", hintPanel, {0, -50}, {60, 30})->AddComponent<engine::Text>();
    hints->text->raycastTarget = false;
    hints->playButtonSound = [this] { ++buttonSounds; };
    hints->showLongToast = [this](const std::string& key) { toasts.push_back(key); };

    GameObject* undoPanel = Make("UndoPanel", canvas, {200, 420}, {180, 80});
    undo = undoPanel->AddComponent<Nonogram::UndoController>();
    undo->gameController = game;
    undoButton = ButtonObject("Undo", undoPanel, {-45, 0});
    redoButton = ButtonObject("Redo", undoPanel, {45, 0});
    undo->undoButton = undoButton->AddComponent<engine::Button>();
    undo->redoButton = redoButton->AddComponent<engine::Button>();
    undo->playButtonSound = [this] { ++buttonSounds; };

    // The pad below the board: the four directions in PadDir order, then O and X.
    GameObject* padButtons = Make("PadButtons", canvas, {0, -400}, {576, 200});
    const Vector2 directionPlaces[4] = {{-230, 0}, {-70, 0}, {-150, -60}, {-150, 60}};
    const char* directionNames[4] = {"Left", "Right", "Down", "Up"};
    for (int i = 0; i < 4; ++i) {
        directionButtons[i] = ButtonObject(directionNames[i], padButtons, directionPlaces[i]);
        auto* button = directionButtons[i]->AddComponent<Nonogram::PadDirectionButton>();
        button->padDir = static_cast<PadDir>(i);
        pad->padDirectionButtons.push_back(button);
    }
    oButton = ButtonObject("O", padButtons, {100, 0});
    xButton = ButtonObject("X", padButtons, {200, 0});
    pad->oButtonPressChecker = oButton->AddComponent<Quillfen::PressChecker>();
    pad->xButtonPressChecker = xButton->AddComponent<Quillfen::PressChecker>();

    game->logicGroupController = lines;
    game->nonogramRenderer = renderer;
    game->gridGenerator = grid;
    game->inputController = input;
    game->logicChecker = checker;
    game->crossController = crosses;
    game->undoController = undo;
    game->lifeController = lives;
    game->hintController = hints;
    game->oPressChecker = pad->oButtonPressChecker;
    game->xPressChecker = pad->xButtonPressChecker;
    game->controllStates = {touch, pad};
    game->playController = &playFlow;
    game->playWrongSound = [this] { ++wrongSounds; };
}

void PlayScreen::Frame(int count) {
    host->Step(count);
}

Vector2 PlayScreen::CellCenter(engine::Vector2Int cell) const {
    const engine::Rect field = input->inputField->WorldRect();
    const float size = field.width / static_cast<float>(std::max(game->width, game->height));
    return {field.x + (cell.x + 0.5f) * size, field.y + (cell.y + 0.5f) * size};
}

Vector2 PlayScreen::Center(const GameObject* object) const {
    return object->transform().WorldRect().center();
}

void PlayScreen::Press(int finger, Vector2 at) {
    host->engine().input.QueuePointer({PointerInput::Type::Down, finger, at});
}

void PlayScreen::Move(int finger, Vector2 to) {
    host->engine().input.QueuePointer({PointerInput::Type::Move, finger, to});
}

void PlayScreen::Release(int finger, Vector2 at) {
    host->engine().input.QueuePointer({PointerInput::Type::Up, finger, at});
}

void PlayScreen::Drag(engine::Vector2Int from, engine::Vector2Int to, int finger) {
    Press(finger, CellCenter(from));
    Frame();
    engine::Vector2Int at = from;
    while (at != to) {
        at.x += (to.x > at.x) - (to.x < at.x);
        at.y += (to.y > at.y) - (to.y < at.y);
        Move(finger, CellCenter(at));
        Frame();
    }
    Release(finger, CellCenter(to));
    Frame();
}

void PlayScreen::Click(const GameObject* button, int finger) {
    Press(finger, Center(button));
    Frame();
    Release(finger, Center(button));
    Frame();
}

void PlayScreen::PressDirection(PadDir dir, int finger) {
    Press(finger, Center(directionButtons[static_cast<int>(dir)]));
    Frame();
}

void PlayScreen::ReleaseDirection(PadDir dir, int finger) {
    Release(finger, Center(directionButtons[static_cast<int>(dir)]));
    Frame();
}

Rows PlayScreen::Board() const {
    const auto& cells = checker->cellStates;
    Rows rows;
    for (size_t y = cells.size(); y-- > 0;) {
        std::string row;
        for (CellState s : cells[y])
            row += nonogram_test::CellChar(s);
        rows.push_back(row);
    }
    return rows;
}

engine::Color PlayScreen::Texel(engine::Vector2Int cell) const {
    return renderer->mapTexture->GetPixel(cell.x, cell.y);
}

}  // namespace play_test
