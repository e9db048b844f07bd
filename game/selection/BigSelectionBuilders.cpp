/*
 * Builds the paged selection screen for masterpieces and the two popups that list them, as object
 * trees whose parts are handed to their controllers by pointer. Pages, tiles and list entries are
 * not made here: BuildPage, BuildTile and BuildEntry are passed on as template functions for the
 * page, the controller and the popups to call. Both popups get their frame, scrolling column and
 * back button from the same two helpers. The catalogue must be in place before the selection
 * screen is built, because the number of page dots is read from it.
 */
#include "game/selection/BigSelectionBuilders.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/views/ImageSwap.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/menu/FloorCaption.h"
#include "game/options/BackgroundInk.h"
#include "game/options/LocalizedTexts.h"
#include "game/options/OptionToggle.h"
#include "game/selection/BigMapSelectButton.h"
#include "game/selection/BigStageButton.h"
#include "game/selection/BigStagePage.h"
#include "game/selection/BigStagePageController.h"
#include "game/selection/NormalSelectionBuilders.h"
#include "game/selection/PageFillIconController.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"
#include "game/ui/SlicedImage.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::Vector2;
using Face = KitSprites::Face;

// The scene's shared buttons sit above the pages, the page turns and the banner below them.
constexpr float TOP_RESERVE = 110;
// The page buttons and the dots are also measured from this value, so changing it moves them
// together with the lower edge of the pages.
constexpr float BOTTOM_RESERVE = 250;
// What the reference height of 1024 leaves between the two reserves: 1024 - 110 - 250 = 664. Keep
// the three in step, or a page no longer matches the viewport it is shown in.
constexpr float PAGE_HEIGHT = 664;
constexpr float REFERENCE_WIDTH = 576;

constexpr float NAME_BOX_WIDTH = 480;
constexpr float NAME_BOX_BOTTOM = 88;
constexpr float FRAME_TOP = 108;
// The board is centred in the frame, so the extra 32 shows as 16 of paper on each side of it.
constexpr float FRAME_SIDE = BigStagePage::GRID_SIZE + 32;
constexpr float BELOW_FRAME = FRAME_TOP + FRAME_SIDE + 32;

constexpr float TILE_CORNER = 5;
// The solution picture is black, so the frame under it stays light in either look.
constexpr ThemeColor PAPER{Theme::PANEL_INSET.light, Theme::INK_SOFT.dark};

constexpr Vector2 POPUP_SIZE{520, 820};
constexpr Vector2 ENTRY_SIZE{448, 120};
constexpr float PICTURE_SIDE = 96;

// Anchored over the whole parent less the given margins.
UiRect Stretch(float left, float right, float top, float bottom) {
    UiRect r = UiRect::Fill();
    // With the anchors on the parent's edges, the size is minus the sum of the margins and the
    // centre shifts by half their difference. Margins of 24, 24, 96 and 124 give a size of {-48,
    // -220} and a position of {0, 14}: the larger bottom margin pushes the centre up by 14.
    r.position = {(left - right) / 2, (bottom - top) / 2};
    r.size = {-(left + right), -(top + bottom)};
    return r;
}

// A rectangle whose left edge is `x` in from the parent's left edge, centred vertically.
UiRect Left(float x, float y, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0, 0.5f};
    r.position = {x, y};
    r.size = size;
    return r;
}

// Takes the pointer without drawing anything, so drags there still reach a scroll view.
engine::Image* HitArea(GameObject* object) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0};
    return image;
}

BigStageButton* BuildTile(GameObject* parent) {
    GameObject* object = Kit::Rect(parent, "Tile", UiRect::Center({}, {100, 100}));
    // A plain square under the rounded face, so the picture cannot peep through between the
    // tiles' corners.
    auto* cover = object->AddComponent<engine::Image>();
    auto* face = Kit::Rect(object, "Face", UiRect::Fill())->AddComponent<SlicedImage>();
    face->sprite = KitSprites::Button(Face::Normal);
    face->spriteBorder = KitSprites::SPRITE_BORDER;
    face->border = TILE_CORNER;
    // The face and the mark let the pointer through, so the square cover on the button's own
    // object takes the press, while the button's tint falls on the face.
    face->raycastTarget = false;
    auto* swap = face->gameObject()->AddComponent<ImageSwap>();
    swap->image = face;
    swap->activatedSprite = KitSprites::Button(Face::Normal);
    swap->deadtivatedSprite = KitSprites::Button(Face::Pressed);
    object->AddComponent<engine::Button>()->targetGraphic = face;

    // Not a kit label: the tile colours its mark itself, by the tile's state.
    UiRect markPlace = UiRect::Fill(6);
    // Raised by half the lip, so that the mark is centred on the face above the button's lower
    // edge.
    markPlace.position = {0, Theme::BUTTON_LIP / 2};
    GameObject* markObject = Kit::Rect(object, "Mark", markPlace);
    auto* mark = markObject->AddComponent<engine::Text>();
    mark->bold = true;
    // Tiles change size with the grid they are laid in, so the mark is fitted to its tile between
    // these two limits.
    mark->bestFit = true;
    mark->minFontSize = 14;
    mark->maxFontSize = 72;
    mark->raycastTarget = false;

    auto* tile = object->AddComponent<BigStageButton>();
    // The picture slot is the cover, while the swap works on the face above it, so changing one
    // leaves the other as it was.
    tile->questionImage = cover;
    tile->questionImageSwap = swap;
    tile->questionText = mark;
    return tile;
}

// Returns a page with empty texts, no pictures and no tiles; it holds pointers to the places where
// they go.
BigStagePage* BuildPage(GameObject* parent) {
    GameObject* object =
        Kit::Rect(parent, "BigStagePage", UiRect::Center({}, {REFERENCE_WIDTH, PAGE_HEIGHT}));
    auto* page = object->AddComponent<BigStagePage>();

    // Hangs by its bottom edge, so a long name grows upwards, away from the picture.
    UiRect namePlace = UiRect::Top(0, NAME_BOX_BOTTOM, {NAME_BOX_WIDTH, 72});
    // The box's bottom edge lies 88 below the page's top and the frame starts at 108, which leaves
    // a gap of 20. At its height of 72 the box starts 16 below the page's top, so that is how far
    // it can grow before it passes the page's edge.
    namePlace.pivot = {0.5f, 0};
    GameObject* nameBox = Kit::Panel(object, "NameBox", namePlace);
    engine::Text* name = Kit::Label(nameBox, "MapName", "", UiRect::Fill(16), Theme::HEADING_SIZE);
    name->bold = true;

    GameObject* frame =
        Kit::Panel(object, "MapFrame", UiRect::Top(0, FRAME_TOP, {FRAME_SIDE, FRAME_SIDE}), PAPER);
    GameObject* board = Kit::Rect(
        frame, "Board", UiRect::Center({}, {BigStagePage::GRID_SIZE, BigStagePage::GRID_SIZE}));
    auto* map = Kit::Rect(board, "Map", UiRect::Fill())->AddComponent<engine::Image>();
    map->color = engine::Color::Black();
    map->preserveAspect = true;
    map->raycastTarget = false;
    auto* illustration =
        Kit::Rect(board, "Illustration", UiRect::Fill())->AddComponent<engine::Image>();
    illustration->preserveAspect = true;
    illustration->raycastTarget = false;
    // Made after the solution and the illustration, so the tiles draw over both and hide them
    // where they are opaque.
    GameObject* tiles = Kit::Rect(board, "Tiles", UiRect::Fill());
    auto* grid = tiles->AddComponent<engine::GridLayoutGroup>();
    // Tiles that do not fill the square board are gathered at its middle.
    grid->childAlignment = engine::TextAlignment::MiddleCenter;

    GameObject* chip =
        Kit::Panel(object, "SizeChip", UiRect::Top(-150, BELOW_FRAME, {140, 52}), Theme::SECONDARY);
    engine::Text* size =
        Kit::Label(chip, "MapSize", "", UiRect::Fill(), Theme::BODY_SIZE, Theme::ON_SECONDARY);
    size->bold = true;

    OptionToggle* toggle = OptionToggle::Build(object, "OriginToggle", {0, 0});
    // Build settles the switch's size, so it is first made at the origin and then placed again
    // with that size kept. Its centre is 150 right of the middle, mirroring the size chip 150 to
    // the left.
    UiRect::Top(150, BELOW_FRAME, toggle->gameObject()->transform().sizeDelta)
        .ApplyTo(toggle->gameObject()->transform());
    // The switch's track takes the press; the page decides what it does.
    toggle->toggle->background->raycastTarget = true;
    auto* press = toggle->gameObject()->AddComponent<engine::Button>();
    // The press gives no tint of its own, as the switch already shows its state.
    press->transition = engine::Button::Transition::None;
    // The switch is a child of the page's object, so the captured pointer is not outlived by the
    // listener.
    press->onClick.Add([page] { page->OnToggleButtonClick(); });
    // The negative offset puts the label outside the switch, from 196 to 16 left of its left edge;
    // aligned right, the text ends 16 short of the switch whatever its length.
    engine::Text* showPicture =
        Kit::Label(toggle->gameObject(), "Label", "", Left(-196, 0, {180, 52}), Theme::SMALL_SIZE,
                   Theme::INK_SOFT, engine::TextAlignment::MiddleRight);
    BackgroundInk::Follow(*showPicture, Theme::INK_SOFT);
    object->AddComponent<LocalizedTexts>()->Add(showPicture, "bigSelect.showPicture");

    page->mapImage = map;
    page->mapIlustImage = illustration;
    page->nameBox = &nameBox->transform();
    page->mapNameText = name;
    page->gridLayoutGroup = grid;
    page->mapSizeText = size;
    page->bigStageButtonTemplate = BuildTile;
    page->buttonHolder = tiles;
    page->toggleController = toggle;
    return page;
}

// The dots are laid out once for all floors, so their number must suffice for the one with the
// most masterpieces: floors of 3, 5 and 4 give 5. Without any floor the result is 0.
int LongestFloor() {
    size_t longest = 0;
    for (const BigStageFloor& floor :
         NonogramMgr::Instance()->bigNonogramController->bigStageFloors)
        longest = std::max(longest, floor.bigStageInfos.size());
    return static_cast<int>(longest);
}

BigMapSelectButton* BuildEntry(GameObject* parent) {
    GameObject* object = Kit::Panel(parent, "BigMapSelectButton", UiRect::Center({}, ENTRY_SIZE),
                                    Theme::PANEL_INSET);
    // No listener is added here: BigMapSelectButton looks for this button on its own object when
    // it starts, so the two must stay together.
    object->AddComponent<engine::Button>();

    auto* picture = Kit::Rect(object, "Picture", Left(12, 0, {PICTURE_SIDE, PICTURE_SIDE}))
                        ->AddComponent<engine::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    // The name starts at 12 + 96 + 20 = 128 and is 448 - 128 - 64 = 256 wide. The 64 left free at
    // the right is enough for a mark of 40 inset by 16.
    const float nameLeft = 12 + PICTURE_SIDE + 20;
    engine::Text* name =
        Kit::Label(object, "Name", "", Left(nameLeft, 0, {ENTRY_SIZE.x - nameLeft - 64, 80}),
                   Theme::BODY_SIZE, Theme::INK, engine::TextAlignment::MiddleLeft);
    name->bold = true;

    // Over the picture, so an unfinished masterpiece is not given away.
    GameObject* lock = Kit::Rect(object, "Lock", Left(12, 0, {PICTURE_SIDE, PICTURE_SIDE}));
    auto* shade = lock->AddComponent<engine::Image>();
    shade->raycastTarget = false;
    Kit::FollowDarkMode(*shade, Theme::MUTED);
    Kit::IconImage(lock, "Icon", Icon::Lock, UiRect::Center({}, {44, 44}), Theme::INK_SOFT);

    auto* entry = object->AddComponent<BigMapSelectButton>();
    entry->mapImage = picture;
    entry->mapNameText = name;
    entry->lockImage = lock;
    return entry;
}

// The popup's frame, its scrolling list and the parent of the pooled entries.
struct ListParts {
    Kit::PopupParts shell;
    engine::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    GameObject* inactive = nullptr;
    // Takes the title's key first and the back button's later, so that one component serves the
    // popup's frame.
    LocalizedTexts* texts = nullptr;
};

// The title shows the text of `titleKey`.
ListParts BuildListPopup(GameObject* parent, const std::string& popupID,
                         const std::string& titleKey) {
    ListParts parts;
    parts.shell = Kit::PopupShell(parent, popupID, POPUP_SIZE, "");
    parts.texts = parts.shell.root->AddComponent<LocalizedTexts>();
    parts.texts->Add(parts.shell.title, titleKey);
    // A long title shrinks to stay on its one line above the list.
    parts.shell.title->bestFit = true;
    parts.shell.title->maxFontSize = Theme::HEADING_SIZE;
    parts.shell.title->minFontSize = Theme::SMALL_SIZE;
    // In a panel of 520 x 820 this leaves a list of 472 x 600, with the title above it and the
    // back button below. Entries are 448 wide, so 12 stays free on either side.
    GameObject* list = Kit::Rect(parts.shell.panel, "List", Stretch(24, 24, 96, 124));
    // Without it, a drag begun in the gaps between entries or beside them would find nothing to
    // hit.
    HitArea(list);
    list->AddComponent<engine::RectMask2D>();
    // The height of 0 is a placeholder that the fitter replaces with the column's own. Five
    // entries need 4 + 5 x 120 + 4 x 12 + 4 = 656, more than the list's 600, so they scroll; four
    // need 524 and fit.
    parts.content = Kit::Rect(list, "Content", UiRect::Top(0, 0, {ENTRY_SIZE.x, 0}));
    auto* column = parts.content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12;
    column->padding.top = 4;
    column->padding.bottom = 4;
    // Spare room is not shared out among the entries, which keep their size and spacing in a short
    // list.
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAlignment::UpperCenter;
    parts.content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    parts.scroll = list->AddComponent<engine::ScrollRect>();
    parts.scroll->horizontal = false;
    parts.scroll->content = parts.content;

    parts.inactive = Kit::Rect(parts.shell.root, "InactiveEntries", UiRect::Fill());
    // Entries parked under this parent are switched off along with it, so they are not drawn and
    // drop their language listener.
    parts.inactive->SetActive(false);
    return parts;
}

// Called once the popup component exists, because the click handler captures it. The caption is
// created empty and gets its text through the popup's LocalizedTexts.
void BuildBackButton(const ListParts& parts, std::function<void()> onClick) {
    parts.texts->Add(Kit::CaptionOf(Kit::Button(parts.shell.panel, "BackButton", "",
                                                UiRect::Bottom(0, 28, {240, Theme::BUTTON_HEIGHT}),
                                                std::move(onClick), Kit::ButtonStyle::Secondary)),
                     "menu.back");
}

}  // namespace

// The screen and its page controller sit on the same root. The controller is added before the
// buttons, whose handlers capture it, and gets its own parts at the end, once they are built.
// NonogramMgr must already exist.
BigStageSelectScreen* BuildBigStageSelectScreen(GameObject* parent,
                                                Popups::PopupStateMachine* popupStateMachine) {
    GameObject* root = Kit::Rect(parent, BigStageSelectScreen::SCREEN_ID, UiRect::Fill());
    auto* screen = root->AddComponent<BigStageSelectScreen>();
    screen->id = BigStageSelectScreen::SCREEN_ID;
    auto* controller = root->AddComponent<BigStagePageController>();

    GameObject* viewport =
        Kit::Rect(root, "PageScroller", Stretch(0, 0, TOP_RESERVE, BOTTOM_RESERVE));
    HitArea(viewport);
    viewport->AddComponent<engine::RectMask2D>();
    UiRect contentPlace;
    // Anchored and pivoted at the left, the content keeps its first page in place and widens to
    // the right as pages are added.
    contentPlace.anchorMin = contentPlace.anchorMax = contentPlace.pivot = {0, 0.5f};
    contentPlace.size = {REFERENCE_WIDTH, PAGE_HEIGHT};
    GameObject* content = Kit::Rect(viewport, "Content", contentPlace);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {REFERENCE_WIDTH, PAGE_HEIGHT};
    // A single row makes the fitter's width the page count times 576, so three pages give 1728 and
    // each page turn is one reference width.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroller = viewport->AddComponent<engine::PagedScrollView>();
    scroller->content = content;

    GameObject* inactive = Kit::Rect(root, "InactivePages", UiRect::Fill());
    inactive->SetActive(false);

    // The floor's name and the hall's between the shared buttons, above the masterpiece's name.
    engine::Text* title =
        Kit::Label(root, "Title", "", UiRect::Top(0, 28, {170, 56}), Theme::HEADING_SIZE);
    title->bold = true;
    title->bestFit = true;
    title->minFontSize = Theme::SMALL_SIZE;
    title->maxFontSize = Theme::HEADING_SIZE;
    screen->floorCaption = title->gameObject()->AddComponent<FloorCaption>();
    screen->floorCaption->label = title;
    BackgroundInk::Follow(*title, Theme::INK);
    engine::Text* hall =
        Kit::Label(root, "Hall", "", UiRect::Top(0, 86, {200, 30}), Theme::SMALL_SIZE);
    BackgroundInk::Follow(*hall, Theme::INK);
    hall->bestFit = true;
    hall->minFontSize = 14;
    hall->maxFontSize = Theme::SMALL_SIZE;
    auto* texts = root->AddComponent<LocalizedTexts>();
    texts->Add(hall, "menu.masterpieceHall");

    // This comes to 104 from the bottom, while the dots below sit at 250 - 44 = 206. Both
    // therefore stay inside the reserved strip, with the buttons under the dots.
    const float turnY = BOTTOM_RESERVE - 146;
    Kit::IconButton(root, "PrevButton", Icon::ArrowLeft,
                    UiRect::Bottom(-208, turnY, {Theme::ICON_BUTTON_SIZE, Theme::ICON_BUTTON_SIZE}),
                    [controller] { controller->OnPrevButtonClick(); });
    Kit::IconButton(root, "NextButton", Icon::ArrowRight,
                    UiRect::Bottom(208, turnY, {Theme::ICON_BUTTON_SIZE, Theme::ICON_BUTTON_SIZE}),
                    [controller] { controller->OnNextButtonClick(); });
    texts->Add(Kit::CaptionOf(Kit::Button(root, "MapsButton", "",
                                          UiRect::Bottom(0, turnY, {260, Theme::ICON_BUTTON_SIZE}),
                                          [controller] { controller->OnMapsButtonClick(); })),
               "bigSelect.list");

    // Just the function is handed over, so the content holds no pages when the screen is returned.
    controller->bigStagePageTemplate = BuildPage;
    controller->buttonParent = content;
    // The normal floors' dots on their track, which reads over every background picture.
    controller->pageFillIconController = BuildPageIndicator(
        root, UiRect::Bottom(0, BOTTOM_RESERVE - 44, {400, PAGE_DOT_SIZE}), LongestFloor());
    controller->pageScroller = scroller;
    controller->inactivebuttonParent = inactive;
    controller->popupStateMachine = popupStateMachine;
    screen->bigStagePageController = controller;
    // This is the grid that lays out the pages in a row, not the grid of tiles that a page keeps
    // under the same member name.
    screen->gridLayoutGroup = grid;
    return screen;
}

BigMapSelectPopup* BuildBigMapSelectPopup(GameObject* parent) {
    ListParts parts = BuildListPopup(parent, BigMapSelectPopup::POPUP_ID, "bigMapSelect.title");
    auto* popup = parts.shell.root->AddComponent<BigMapSelectPopup>();
    BuildBackButton(parts, [popup] { popup->OnBackButtonClick(); });
    // The same constant was given to the shell, so the popup's id and its root agree.
    popup->popupID = BigMapSelectPopup::POPUP_ID;
    popup->content = &parts.shell.panel->transform();
    popup->bigMapSelectButtonTemplate = BuildEntry;
    popup->scrollRect = parts.scroll;
    popup->scrollRectContent = parts.content;
    popup->inactiveButtonParent = parts.inactive;
    UiRect markPlace;
    // Placed by the middle of its parent's right edge, so it keeps its inset of 16 under a parent
    // of another size. It starts hidden under the panel, outside the scrolling content.
    markPlace.anchorMin = markPlace.anchorMax = markPlace.pivot = {1, 0.5f};
    markPlace.position = {-16, 0};
    markPlace.size = {40, 40};
    popup->currentMark =
        Kit::IconImage(parts.shell.panel, "CurrentMark", Icon::Check, markPlace, Theme::PRIMARY)
            ->gameObject();
    popup->currentMark->SetActive(false);
    return popup;
}

// Shares the shell and the entry template with the floor's list, but is given neither the scroll
// view nor a mark for a current masterpiece.
LookAllPopup* BuildLookAllPopup(GameObject* parent) {
    ListParts parts = BuildListPopup(parent, LookAllPopup::POPUP_ID, "lookAll.title");
    auto* popup = parts.shell.root->AddComponent<LookAllPopup>();
    BuildBackButton(parts, [popup] { popup->OnBackButtonClick(); });
    popup->popupID = LookAllPopup::POPUP_ID;
    popup->content = &parts.shell.panel->transform();
    popup->bigMapSelectButtonTemplate = BuildEntry;
    popup->scrollRectContent = parts.content;
    popup->inactiveButtonParent = parts.inactive;
    return popup;
}

}  // namespace Quillfen::Palomir
