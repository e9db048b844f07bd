#include "nonogram/PlayBoard.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/darkmode/DarkModeColor.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/controls/PadDirectionButton.h"
#include "nonogram/controls/PressChecker.h"
#include "nonogram/controls/TouchInfoImage.h"

namespace Quillfen::Nonogram {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

constexpr float BOARD_TOP = PlayBoard::TOP_BAR + 8 + LogicGroupController::MAX_HEIGHT;
// The row clues take MAX_WIDTH on the left, so the board sits right of the centre.
constexpr float BOARD_X = LogicGroupController::MAX_WIDTH / 2;
constexpr float S = PlayBoard::BUTTON_SIZE;
constexpr float MARK_BUTTON_SIZE = 96;
constexpr float TOOL_BUTTON_SIZE = 72;
// From the top strip down to a little above the pad, the frame's margin included.
constexpr float BOARD_ROOM_HEIGHT =
    1024 - PlayBoard::TOP_BAR - 8 - PlayBoard::BOTTOM_BAR - 3 * S - 20;

GameObject* Make(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().anchoredPosition = position;
    object->transform().sizeDelta = size;
    return object;
}

// Hangs from the top centre of the parent, `top` units down.
GameObject* FromTop(const char* name, GameObject* parent, float x, float top, Vector2 size) {
    GameObject* object = Make(name, parent, {x, -top}, size);
    RectTransform& rt = object->transform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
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

GameObject* ButtonObject(const char* name, GameObject* parent, Vector2 position,
                         float size = PlayBoard::BUTTON_SIZE) {
    GameObject* object = Make(name, parent, position, {size, size});
    Picture(object, {0.8f, 0.8f, 0.8f, 1}, true);
    return object;
}

LogicGroupViewControll* MakeClueView(GameObject* parent, bool horizontal) {
    GameObject* object = GameObject::Create(horizontal ? "Row" : "Column", parent);
    auto* view = object->AddComponent<LogicGroupViewControll>();
    GameObject* texts = Stretched("Texts", object);
    // The clues pack against the board, the last one nearest to it.
    engine::HorizontalOrVerticalLayoutGroup* layout;
    if (horizontal) {
        layout = texts->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childAlignment = engine::TextAlignment::MiddleRight;
    } else {
        layout = texts->AddComponent<engine::VerticalLayoutGroup>();
        layout->childAlignment = engine::TextAlignment::LowerCenter;
    }
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    view->textParent = &texts->transform();
    view->outline = Stretched("Outline", object);
    Picture(view->outline, {1, 0.9f, 0.4f, 0.4f});
    view->outline->SetActive(false);
    view->completeImage = Stretched("Complete", object);
    Picture(view->completeImage, {0.4f, 0.8f, 0.4f, 0.3f});
    view->completeImage->SetActive(false);
    view->textTemplate = [](GameObject* holder) {
        auto* label = GameObject::Create("Clue", holder)->AddComponent<LogicText>();
        label->raycastTarget = false;
        // A two-digit clue in a narrow column stays one number.
        label->wrap = false;
        return label;
    };
    return view;
}

}  // namespace

PlayBoard PlayBoard::Build(GameObject* parent) {
    PlayBoard b;
    b.game = GameObject::Create("Game", parent)->AddComponent<GameController>();
    b.checker = GameObject::Create("Cells", parent)->AddComponent<LogicChecker>();
    b.checker->gameController = b.game;

    // The board, with the clues above it and to its left.
    b.board = FromTop("Board", parent, BOARD_X, BOARD_TOP, {BOARD_SIZE, BOARD_SIZE});
    GameObject* columns = GameObject::Create("ColumnClues", b.board);
    columns->transform().anchorMin = {0, 1};
    columns->transform().anchorMax = {1, 1};
    columns->transform().pivot = {0.5f, 0};
    columns->transform().sizeDelta = {0, LogicGroupController::MAX_HEIGHT};
    // Each clue view takes one cell's share of the board's side.
    auto* columnLayout = columns->AddComponent<engine::HorizontalLayoutGroup>();
    columnLayout->childControlWidth = columnLayout->childControlHeight = true;
    GameObject* rows = GameObject::Create("RowClues", b.board);
    rows->transform().anchorMin = {0, 0};
    rows->transform().anchorMax = {0, 1};
    rows->transform().pivot = {1, 0.5f};
    rows->transform().sizeDelta = {LogicGroupController::MAX_WIDTH, 0};
    auto* rowLayout = rows->AddComponent<engine::VerticalLayoutGroup>();
    rowLayout->childControlWidth = rowLayout->childControlHeight = true;
    b.fit = b.board->AddComponent<BoardFit>();
    b.fit->room = {TOP_BAR + 8, 576 - 2 * (BoardFit::FRAME_MARGIN + 5), BOARD_ROOM_HEIGHT};
    b.fit->maxSide = BOARD_SIZE;
    b.fit->board = &b.board->transform();
    b.fit->columnBand = &columns->transform();
    b.fit->rowBand = &rows->transform();
    b.lines = GameObject::Create("Clues", b.board)->AddComponent<LogicGroupController>();
    b.lines->gameController = b.game;
    b.lines->verticalLogicGroupHolder = &columns->transform();
    b.lines->horizontalLogicGroupHolder = &rows->transform();
    b.lines->vLogicGroupTemplate = [](GameObject* p) { return MakeClueView(p, false); };
    b.lines->hLogicGroupTemplate = [](GameObject* p) { return MakeClueView(p, true); };

    GameObject* field = Stretched("InputField", b.board);
    Picture(field, engine::Color::Clear(), true);
    b.input = field->AddComponent<InputController>();
    b.input->gameController = b.game;
    b.input->inputField = &field->transform();

    GameObject* pictureObject = Stretched("Picture", field);
    b.renderer = pictureObject->AddComponent<NonogramRenderer>();
    b.renderer->image = Picture(pictureObject, engine::Color::White());
    b.grid = Stretched("Grid", field)->AddComponent<GridGenerator>();
    b.grid->lineColor = {0.5f, 0.5f, 0.5f, 1};
    b.crosses = Stretched("Crosses", field)->AddComponent<CrossController>();
    b.crosses->gameController = b.game;
    b.crosses->crossTemplate = [](GameObject* p) {
        GameObject* cross = GameObject::Create("Cross", p);
        AnchorAtCorner(cross->transform());
        Picture(cross, engine::Color::Black());
        auto* look = cross->AddComponent<DarkModeColor>();
        look->lightModeColor = {0.2f, 0.2f, 0.2f, 1};
        look->darkModeColor = {0.9f, 0.9f, 0.9f, 1};
        return cross;
    };

    GameObject* touchObject = Stretched("Touch", field);
    b.touch = touchObject->AddComponent<TouchControllState>();
    b.touch->gameController = b.game;
    b.highlight = GameObject::Create("Highlight", touchObject);
    AnchorAtCorner(b.highlight->transform());
    Picture(b.highlight, {1, 0.85f, 0.2f, 0.35f});
    b.touch->highlightImage = &b.highlight->transform();
    b.touchLabel = Make("TouchInfo", touchObject, {}, {80, 50});
    auto* labelText = b.touchLabel->AddComponent<engine::Text>();
    labelText->raycastTarget = false;
    b.touch->touchInfoImage = b.touchLabel->AddComponent<TouchInfoImage>();
    b.touch->touchInfoImage->text = labelText;

    GameObject* cursorObject = Stretched("Cursor", field);
    b.cursor = cursorObject->AddComponent<SelectedCellGrid>();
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
    b.cursor->horizontalHighlightImage = &rowBand->transform();
    b.cursor->verticalHighlightImage = &columnBand->transform();
    b.cursor->gridHolder = &frame->transform();
    b.cursor->lightGrid = &light->transform();
    b.cursor->darkGrid = &dark->transform();

    GameObject* padObject = Stretched("Pad", field);
    b.pad = padObject->AddComponent<PadControllState>();
    b.pad->gameController = b.game;
    b.pad->selectedCellGrid = b.cursor;

    // The lives in the middle of the top strip.
    GameObject* lifePanel = FromTop("LifePanel", parent, 0, (TOP_BAR - 40) / 2, {200, 40});
    b.lives = lifePanel->AddComponent<LifeController>();
    b.lives->gameController = b.game;
    GameObject* lifeRow = Stretched("Lives", lifePanel);
    lifeRow->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment =
        engine::TextAlignment::MiddleCenter;
    b.lives->lifeLayoutGroup = &lifeRow->transform();
    b.lives->lifeTemplate = [](GameObject* p) {
        GameObject* icon = Make("Life", p, {}, {30, 30});
        Picture(icon, {0.9f, 0.2f, 0.3f, 1});
        return icon;
    };

    // The pad along the bottom, above the banner, in three rows of BUTTON_SIZE: on the left the
    // four directions as a cross, in PadDir order; on the right the hint, undo and redo buttons
    // along the top row and the O and X buttons below them.
    GameObject* padButtons = Make("PadButtons", parent, {0, BOTTOM_BAR}, {576, 3 * S});
    padButtons->transform().anchorMin = padButtons->transform().anchorMax = {0.5f, 0};
    padButtons->transform().pivot = {0.5f, 0};
    const Vector2 directionPlaces[4] = {{-150 - S, 0}, {-150 + S, 0}, {-150, -S}, {-150, S}};
    const char* directionNames[4] = {"Left", "Right", "Down", "Up"};
    for (int i = 0; i < 4; ++i) {
        b.directionButtons[i] = ButtonObject(directionNames[i], padButtons, directionPlaces[i]);
        auto* button = b.directionButtons[i]->AddComponent<PadDirectionButton>();
        button->padDir = static_cast<PadControllState::PadDir>(i);
        b.pad->padDirectionButtons.push_back(button);
    }
    b.oButton = ButtonObject("O", padButtons, {100, -S / 2}, MARK_BUTTON_SIZE);
    b.xButton = ButtonObject("X", padButtons, {212, -S / 2}, MARK_BUTTON_SIZE);
    b.pad->oButtonPressChecker = b.oButton->AddComponent<PressChecker>();
    b.pad->xButtonPressChecker = b.xButton->AddComponent<PressChecker>();

    GameObject* hintPanel =
        Make("HintPanel", padButtons, {60, S}, {TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE});
    b.hints = hintPanel->AddComponent<HintController>();
    b.hints->gameController = b.game;
    b.hintButton = ButtonObject("HintButton", hintPanel, {}, TOOL_BUTTON_SIZE);
    b.hints->button = b.hintButton->AddComponent<engine::Button>();
    // A badge on the button's upper right corner.
    b.hints->text =
        Make("HintCount", hintPanel, {TOOL_BUTTON_SIZE / 2 - 6, TOOL_BUTTON_SIZE / 2 - 6}, {32, 32})
            ->AddComponent<engine::Text>();
    b.hints->text->raycastTarget = false;

    GameObject* undoPanel =
        Make("UndoPanel", padButtons, {195, S}, {2 * TOOL_BUTTON_SIZE + 18, TOOL_BUTTON_SIZE});
    b.undo = undoPanel->AddComponent<UndoController>();
    b.undo->gameController = b.game;
    b.undoButton =
        ButtonObject("Undo", undoPanel, {-(TOOL_BUTTON_SIZE + 18) / 2, 0}, TOOL_BUTTON_SIZE);
    b.redoButton =
        ButtonObject("Redo", undoPanel, {(TOOL_BUTTON_SIZE + 18) / 2, 0}, TOOL_BUTTON_SIZE);
    b.undo->undoButton = b.undoButton->AddComponent<engine::Button>();
    b.undo->redoButton = b.redoButton->AddComponent<engine::Button>();

    GameController* game = b.game;
    game->logicGroupController = b.lines;
    game->nonogramRenderer = b.renderer;
    game->gridGenerator = b.grid;
    game->inputController = b.input;
    game->logicChecker = b.checker;
    game->crossController = b.crosses;
    game->undoController = b.undo;
    game->lifeController = b.lives;
    game->hintController = b.hints;
    game->boardFit = b.fit;
    game->oPressChecker = b.pad->oButtonPressChecker;
    game->xPressChecker = b.pad->xButtonPressChecker;
    game->controllStates = {b.touch, b.pad};
    return b;
}

}  // namespace Quillfen::Nonogram
