/*
 * Builds the object tree of the play screen in code and links its components by plain pointers.
 * The game controller comes first, because most later steps hand its pointer to the component they
 * create. The board then carries the clue bands and the input field, the field carries the
 * picture, grid, crosses, touch and cursor layers, and the pad and tools follow below. Clue views,
 * crosses and life icons are not built here: their controllers receive templates that make one
 * under a given parent. Wire closes the circle by giving the game its pointers to the finished
 * parts.
 */
#include "nonogram/PlayBoard.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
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
using engine::UiRect;
using engine::Vector2;

// Distance from the parent's top to the board's top edge: the top strip, a gap of 8, then a column
// clue band of full height.
constexpr float BOARD_TOP = PlayBoard::TOP_BAR + 8 + LogicGroupController::MAX_HEIGHT;
// The row clues take MAX_WIDTH on the left, so the board sits right of the centre.
constexpr float BOARD_X = LogicGroupController::MAX_WIDTH / 2;
constexpr float S = PlayBoard::BUTTON_SIZE;
constexpr float MARK_BUTTON_SIZE = 96;
constexpr float TOOL_BUTTON_SIZE = 72;
// From the top strip down to a little above the pad, the frame's margin included.
constexpr float BOARD_ROOM_HEIGHT =
    1024 - PlayBoard::TOP_BAR - 8 - PlayBoard::BOTTOM_BAR - 3 * S - 20;

// Decoration is no raycast target unless asked for, so it does not catch touches meant for what
// lies beneath. Only ButtonObject and the input field pass true.
Image* Picture(GameObject* object, engine::Color color, bool raycastTarget = false) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

// Makes just the grey, touchable square. The caller adds the component that reacts to presses:
// PadDirectionButton, PressChecker or engine::Button.
GameObject* ButtonObject(const char* name, GameObject* parent, Vector2 position,
                         float size = PlayBoard::BUTTON_SIZE) {
    GameObject* object = UiRect::Center(position, {size, size}).Create(name, parent);
    Picture(object, {0.8f, 0.8f, 0.8f, 1}, true);
    return object;
}

// Returns a view with its holder, marks and label template set, but without clues;
// LogicGroupViewControll::Init builds the labels. The view's object gets no size here, because the
// layout of the clue band it is put in controls that.
LogicGroupViewControll* MakeClueView(GameObject* parent, bool horizontal) {
    GameObject* object = GameObject::Create(horizontal ? "Row" : "Column", parent);
    auto* view = object->AddComponent<LogicGroupViewControll>();
    GameObject* texts = UiRect::Fill().Create("Texts", object);
    // The clues pack against the board, the last one nearest to it.
    engine::HorizontalOrVerticalLayoutGroup* layout;
    if (horizontal) {
        layout = texts->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childAlignment = engine::TextAlignment::MiddleRight;
    } else {
        layout = texts->AddComponent<engine::VerticalLayoutGroup>();
        layout->childAlignment = engine::TextAlignment::LowerCenter;
    }
    // With forced expansion the spare room would be shared out among the labels, and they would
    // spread along the band instead of packing at the board's side.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    view->textParent = &texts->transform();
    view->outline = UiRect::Fill().Create("Outline", object);
    Picture(view->outline, {1, 0.9f, 0.4f, 0.4f});
    // Both marks start hidden, so a new view shows neither before its line is touched or judged.
    view->outline->SetActive(false);
    view->completeImage = UiRect::Fill().Create("Complete", object);
    Picture(view->completeImage, {0.4f, 0.8f, 0.4f, 0.3f});
    view->completeImage->SetActive(false);
    // The template captures nothing and gets its holder as an argument, so it can be called long
    // after this function has returned. Number and size of the label are set later.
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

// The steps depend on each other: BuildField needs the board, BuildTouch and BuildCursor need the
// field, BuildPad fills the pad state that BuildCursor made, and BuildTools hangs its panels on
// the object BuildPad returns. No component or template keeps a pointer to the PlayBoard itself,
// so it can be returned by value.
PlayBoard PlayBoard::Build(GameObject* parent) {
    PlayBoard b;
    b.game = GameObject::Create("Game", parent)->AddComponent<GameController>();
    b.checker = GameObject::Create("Cells", parent)->AddComponent<LogicChecker>();
    b.checker->gameController = b.game;
    b.BuildBoardAndClues(parent);
    GameObject* field = b.BuildField();
    b.BuildTouch(field);
    b.BuildCursor(field);
    b.BuildLives(parent);
    GameObject* padButtons = b.BuildPad(parent);
    b.BuildTools(padButtons);
    b.Wire();
    return b;
}

void PlayBoard::BuildBoardAndClues(GameObject* parent) {
    board = UiRect::Top(BOARD_X, BOARD_TOP, {BOARD_SIZE, BOARD_SIZE}).Create("Board", parent);
    // Anchored along the board's top edge with the pivot at its own bottom, the band stands on the
    // board and rises from it. A width of 0 is relative to the anchors, so the band stays as wide
    // as the board when the board is resized.
    GameObject* columns = UiRect{.anchorMin = {0, 1},
                                 .anchorMax = {1, 1},
                                 .pivot = {0.5f, 0},
                                 .position = {},
                                 .size = {0, LogicGroupController::MAX_HEIGHT}}
                              .Create("ColumnClues", board);
    // Each clue view takes one cell's share of the board's side.
    auto* columnLayout = columns->AddComponent<engine::HorizontalLayoutGroup>();
    columnLayout->childControlWidth = columnLayout->childControlHeight = true;
    // The same idea turned sideways: the pivot on the right edge makes the band extend left from
    // the board, and its height follows the board's.
    GameObject* rows = UiRect{
        .anchorMin = {0, 0},
        .anchorMax = {0, 1},
        .pivot = {1, 0.5f},
        .position = {},
        .size = {LogicGroupController::MAX_WIDTH,
                 0}}.Create("RowClues", board);
    auto* rowLayout = rows->AddComponent<engine::VerticalLayoutGroup>();
    // The layout has to set the size of the row views, as MakeClueView gives them none.
    rowLayout->childControlWidth = rowLayout->childControlHeight = true;
    fit = board->AddComponent<BoardFit>();
    // The room begins 8 below the top strip. Its width is the 576 of the layout less FRAME_MARGIN
    // + 5 for each side.
    fit->room = {TOP_BAR + 8, 576 - 2 * (BoardFit::FRAME_MARGIN + 5), BOARD_ROOM_HEIGHT};
    fit->maxSide = BOARD_SIZE;
    fit->board = &board->transform();
    fit->columnBand = &columns->transform();
    fit->rowBand = &rows->transform();
    lines = GameObject::Create("Clues", board)->AddComponent<LogicGroupController>();
    lines->gameController = game;
    lines->verticalLogicGroupHolder = &columns->transform();
    lines->horizontalLogicGroupHolder = &rows->transform();
    // The flag must match the holder: false stacks the labels vertically for a column, true in the
    // line below sets them side by side for a row. It shapes only the label layout; the view's
    // isHorizontal comes from its Init.
    lines->vLogicGroupTemplate = [](GameObject* p) { return MakeClueView(p, false); };
    lines->hLogicGroupTemplate = [](GameObject* p) { return MakeClueView(p, true); };
}

GameObject* PlayBoard::BuildField() {
    GameObject* field = UiRect::Fill().Create("InputField", board);
    // Invisible, yet a raycast target: this is what lets the whole board area receive touches,
    // since the picture above it is none.
    Picture(field, engine::Color::Clear(), true);
    input = field->AddComponent<InputController>();
    input->gameController = game;
    input->inputField = &field->transform();

    GameObject* pictureObject = UiRect::Fill().Create("Picture", field);
    renderer = pictureObject->AddComponent<NonogramRenderer>();
    // White is the neutral tint, so the map colours appear unchanged. The image must be set before
    // NonogramRenderer::Init, which gives it the sprite of the board texture and skips that step
    // when image is null.
    renderer->image = Picture(pictureObject, engine::Color::White());
    grid = UiRect::Fill().Create("Grid", field)->AddComponent<GridGenerator>();
    grid->lineColor = {0.5f, 0.5f, 0.5f, 1};
    crosses = UiRect::Fill().Create("Crosses", field)->AddComponent<CrossController>();
    crosses->gameController = game;
    crosses->crossTemplate = [](GameObject* p) {
        // Placed like the cells, from the field's lower-left corner; sized by the controller.
        GameObject* cross = UiRect::LowerLeft({}, {}).Create("Cross", p);
        Picture(cross, engine::Color::Black());
        // Black is just the starting colour; the cross carries a dark shade for light mode and a
        // pale one for dark mode, so it stands out in both.
        auto* look = cross->AddComponent<DarkModeColor>();
        look->lightModeColor = {0.2f, 0.2f, 0.2f, 1};
        look->darkModeColor = {0.9f, 0.9f, 0.9f, 1};
        return cross;
    };
    return field;
}

void PlayBoard::BuildTouch(GameObject* field) {
    GameObject* touchObject = UiRect::Fill().Create("Touch", field);
    touch = touchObject->AddComponent<TouchControllState>();
    touch->gameController = game;
    // Over the cells of the run, from the field's lower-left corner like them.
    highlight = UiRect::LowerLeft({}, {}).Create("Highlight", touchObject);
    Picture(highlight, {1, 0.85f, 0.2f, 0.35f});
    touch->highlightImage = &highlight->transform();
    touchLabel = UiRect::Center({}, {80, 50}).Create("TouchInfo", touchObject);
    auto* labelText = touchLabel->AddComponent<engine::Text>();
    // The label lies over the input field and must not catch the touches meant for it.
    labelText->raycastTarget = false;
    touch->touchInfoImage = touchLabel->AddComponent<TouchInfoImage>();
    touch->touchInfoImage->text = labelText;
}

void PlayBoard::BuildCursor(GameObject* field) {
    GameObject* cursorObject = UiRect::Fill().Create("Cursor", field);
    cursor = cursorObject->AddComponent<SelectedCellGrid>();
    // The band spans the field's width and starts 10 high. With the pivot at the lower left, its y
    // position is its lower edge, measured from the field's bottom like the rows of cells.
    GameObject* rowBand = UiRect{
        .anchorMin = {0, 0},
        .anchorMax = {1, 0},
        .pivot = {0, 0},
        .position = {},
        .size = {0, 10}}.Create("RowBand", cursorObject);
    Picture(rowBand, {0.2f, 0.6f, 1, 0.15f});
    // The counterpart for columns: full height, 10 wide at first, with its x position at its left
    // edge.
    GameObject* columnBand = UiRect{
        .anchorMin = {0, 0},
        .anchorMax = {0, 1},
        .pivot = {0, 0},
        .position = {},
        .size = {10, 0}}.Create("ColumnBand", cursorObject);
    Picture(columnBand, {0.2f, 0.6f, 1, 0.15f});
    // Light and Dark share one parent, so moving gridHolder moves both variants together.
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

    // This object holds only the pad's state. The visible buttons are made later by BuildPad under
    // another parent, and are added to this same component.
    GameObject* padObject = UiRect::Fill().Create("Pad", field);
    pad = padObject->AddComponent<PadControllState>();
    pad->gameController = game;
    pad->selectedCellGrid = cursor;
}

void PlayBoard::BuildLives(GameObject* parent) {
    // In the middle of the top strip.
    GameObject* lifePanel =
        UiRect::Top(0, (TOP_BAR - 40) / 2, {200, 40}).Create("LifePanel", parent);
    lives = lifePanel->AddComponent<LifeController>();
    lives->gameController = game;
    GameObject* lifeRow = UiRect::Fill().Create("Lives", lifePanel);
    // Centred, so the row of icons stays in the middle of the panel whatever the number of lives.
    lifeRow->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment =
        engine::TextAlignment::MiddleCenter;
    lives->lifeLayoutGroup = &lifeRow->transform();
    lives->lifeTemplate = [](GameObject* p) {
        GameObject* icon = UiRect::Center({}, {30, 30}).Create("Life", p);
        Picture(icon, {0.9f, 0.2f, 0.3f, 1});
        return icon;
    };
}

GameObject* PlayBoard::BuildPad(GameObject* parent) {
    // Along the bottom, above the banner, in three rows of BUTTON_SIZE: on the left the four
    // directions as a cross, in PadDir order; on the right the O and X buttons, below the tools.
    GameObject* padButtons =
        UiRect::Bottom(0, BOTTOM_BAR, {576, 3 * S}).Create("PadButtons", parent);
    // Offsets from the panel's centre. The cross is centred on x = -150 with its arms one button
    // side away, so Down, the middle pair and Up fill the three rows at y = -S, 0 and S. Both
    // arrays must keep the order of PadDir.
    const Vector2 directionPlaces[4] = {{-150 - S, 0}, {-150 + S, 0}, {-150, -S}, {-150, S}};
    const char* directionNames[4] = {"Left", "Right", "Down", "Up"};
    for (int i = 0; i < 4; ++i) {
        directionButtons[i] = ButtonObject(directionNames[i], padButtons, directionPlaces[i]);
        auto* button = directionButtons[i]->AddComponent<PadDirectionButton>();
        // The index becomes the direction: i = 2 takes the third place, the name "Down" and the
        // third PadDir value. Reordering the enum or one array alone would make buttons move the
        // cursor the wrong way.
        button->padDir = static_cast<PadControllState::PadDir>(i);
        pad->padDirectionButtons.push_back(button);
    }
    // At y = -S / 2 the mark buttons centre on the border of the two lower rows, which leaves the
    // top row to the tools. At 96 wide, O covers x from 52 to 148 and X from 164 to 260: 16
    // between them, and inside the panel's right edge at 288.
    oButton = ButtonObject("O", padButtons, {100, -S / 2}, MARK_BUTTON_SIZE);
    xButton = ButtonObject("X", padButtons, {212, -S / 2}, MARK_BUTTON_SIZE);
    pad->oButtonPressChecker = oButton->AddComponent<PressChecker>();
    pad->xButtonPressChecker = xButton->AddComponent<PressChecker>();
    return padButtons;
}

void PlayBoard::BuildTools(GameObject* padButtons) {
    // The hint, undo and redo buttons along the pad's top row, right of the directions.
    GameObject* hintPanel = UiRect::Center({60, S}, {TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE})
                                .Create("HintPanel", padButtons);
    // The controller sits on the panel, while the button and the count are children that it
    // reaches through pointers.
    hints = hintPanel->AddComponent<HintController>();
    hints->gameController = game;
    hintButton = ButtonObject("HintButton", hintPanel, {}, TOOL_BUTTON_SIZE);
    hints->button = hintButton->AddComponent<engine::Button>();
    // A badge on the button's upper right corner.
    hints->text = UiRect::Center({TOOL_BUTTON_SIZE / 2 - 6, TOOL_BUTTON_SIZE / 2 - 6}, {32, 32})
                      .Create("HintCount", hintPanel)
                      ->AddComponent<engine::Text>();
    // The badge is centred at (30, 30) and 32 wide, so it covers the button from 14 to its edge at
    // 36. As a raycast target it would catch presses on that corner.
    hints->text->raycastTarget = false;

    // The panel is 2 * 72 + 18 = 162 wide and centred at 195, so it runs from 114 to 276. The hint
    // button ends at 96, which gives the same gap of 18 as between undo and redo.
    GameObject* undoPanel = UiRect::Center({195, S}, {2 * TOOL_BUTTON_SIZE + 18, TOOL_BUTTON_SIZE})
                                .Create("UndoPanel", padButtons);
    undo = undoPanel->AddComponent<UndoController>();
    undo->gameController = game;
    // Half of 72 + 18 is 45, so the two centres lie 45 to either side of the panel's middle and
    // the buttons end flush with its edges.
    undoButton =
        ButtonObject("Undo", undoPanel, {-(TOOL_BUTTON_SIZE + 18) / 2, 0}, TOOL_BUTTON_SIZE);
    redoButton =
        ButtonObject("Redo", undoPanel, {(TOOL_BUTTON_SIZE + 18) / 2, 0}, TOOL_BUTTON_SIZE);
    undo->undoButton = undoButton->AddComponent<engine::Button>();
    undo->redoButton = redoButton->AddComponent<engine::Button>();
}

// Copies pointers as they are at this moment, so it has to run after every Build step; a part
// created later would stay null in the game.
void PlayBoard::Wire() {
    game->logicGroupController = lines;
    game->nonogramRenderer = renderer;
    game->gridGenerator = grid;
    game->inputController = input;
    game->logicChecker = checker;
    game->crossController = crosses;
    game->undoController = undo;
    game->lifeController = lives;
    game->hintController = hints;
    game->boardFit = fit;
    // The game and the pad state share the same two press checkers, so both see the same presses
    // of O and X.
    game->oPressChecker = pad->oButtonPressChecker;
    game->xPressChecker = pad->xButtonPressChecker;
    game->controllStates = {touch, pad};
}

}  // namespace Quillfen::Nonogram
