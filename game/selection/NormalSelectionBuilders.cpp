/*
 * Builds the object trees of the normal stage selection and of the map popup, and wires their
 * components and callbacks. The screen's controller is created first, so that the pages, the
 * scroll view, the indicator and the turn buttons can be connected to it as they are made. The
 * number of pages is computed once from the catalogue and sets the strip's width, the pages and
 * the dots together. Texts left empty here get their content later, from LocalizedTexts,
 * FloorCaption or the component that holds them.
 */
#include "game/selection/NormalSelectionBuilders.h"

#include <algorithm>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask2D.h"
#include "framework/utilities/UIUtilities.h"
#include "framework/views/ImageSwap.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/menu/FloorCaption.h"
#include "game/options/BackgroundInk.h"
#include "game/options/LocalizedTexts.h"
#include "game/selection/NormalStageButton.h"
#include "game/selection/NormalStageButtonController.h"
#include "game/selection/NormalStagePage.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::Vector2;

// Four buttons and three gaps take 4 * 124 + 3 * 12 = 532 units, which fits the card of 556.
constexpr int COLUMNS = 4;
constexpr Vector2 STAGE_BUTTON_SIZE{124, 150};
constexpr float STAGE_BUTTON_GAP = 12;
constexpr float PAGES_FROM_TOP = 156;
// Four rows and three gaps take 600 + 36 = 636 units, and the extra 24 bring the height to 660.
// The 4 here counts rows, so it must change along with COLUMNS or the number of buttons on a page.
constexpr float PAGES_HEIGHT = 4 * STAGE_BUTTON_SIZE.y + 3 * STAGE_BUTTON_GAP + 24;
// 156 + 660 + 16 = 832 units from the top.
constexpr float TURN_FROM_TOP = PAGES_FROM_TOP + PAGES_HEIGHT + 16;
constexpr float TURN_BUTTON = 72;
constexpr float DOT_GAP = 14;
constexpr float DOT_TRACK_PADDING = 8;

// Enough pages for the longest floor of the catalogue, and at least one.
int PagesNeeded() {
    // The floors' key lists are read here, so they must be filled before the screen is built; no
    // pages are added afterwards.
    NonogramMgr& mgr = *NonogramMgr::Instance();
    size_t longest = 0;
    for (const FloorStageInfo* floor : {&mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo,
                                        &mgr.thirdFloorStageInfo, &mgr.fourthFloorStageInfo})
        longest = std::max(longest, floor->stageInfosUniqueKeys.size());
    const size_t perPage = NormalStagePage::BUTTON_VIEW_COUNT_IN_PAGE;
    // Rounds up: if a page held 16 buttons, 17 stages would give (17 + 15) / 16 = 2 pages, and 16
    // stages just 1. When all floors are empty the division gives 0, which max raises to 1.
    return std::max(1, static_cast<int>((longest + perPage - 1) / perPage));
}

NormalStageButton* BuildStageButton(GameObject* page, int index) {
    // The centre position is only a start value, as the page's grid lays the button out.
    engine::Button* button =
        Kit::Button(page, "StageButton" + std::to_string(index), "",
                    UiRect::Center({0, 0}, STAGE_BUTTON_SIZE), {}, Kit::ButtonStyle::Secondary);
    GameObject* object = button->gameObject();
    auto* stage = object->AddComponent<NormalStageButton>();
    stage->button = button;
    button->onClick.Add([stage] { stage->OnButtonClick(); });
    // The number over the size, both clear of the button's lip.
    stage->numberText =
        Kit::Label(object, "Number", "", UiRect::Top(0, 22, {112, 60}), Theme::TITLE_SIZE,
                   Kit::CaptionColor(Kit::ButtonStyle::Secondary));
    stage->numberText->bold = true;
    // With wrapping off, a number too wide at TITLE_SIZE shrinks, down to BODY_SIZE, and stays on
    // one line.
    stage->numberText->wrap = false;
    stage->numberText->bestFit = true;
    stage->numberText->minFontSize = Theme::BODY_SIZE;
    stage->numberText->maxFontSize = Theme::TITLE_SIZE;
    // The button's own caption, created empty above, serves as this text and is moved to the
    // bottom to leave room for the number.
    stage->sizeOrSaveText = Kit::CaptionOf(button);
    UiRect::Bottom(0, 30, {112, 32}).ApplyTo(stage->sizeOrSaveText->gameObject()->transform());
    stage->sizeOrSaveText->fontSize = Theme::SMALL_SIZE;
    // "Unavailable" and its Korean are wider than a size or "Saved".
    stage->sizeOrSaveText->bestFit = true;
    stage->sizeOrSaveText->minFontSize = 12;
    stage->sizeOrSaveText->maxFontSize = Theme::SMALL_SIZE;
    stage->sizeOrSaveText->wrap = false;

    // The picture and the name take up the same area as the number and the size, so just one pair
    // can be read at a time.
    auto* picture = Kit::Rect(object, "Picture", UiRect::Center({0, 18}, {92, 92}))
                        ->AddComponent<engine::Image>();
    picture->preserveAspect = true;
    // Lets a press on the picture reach the button beneath it.
    picture->raycastTarget = false;
    stage->paintImage = picture;
    engine::Text* name = Kit::Label(object, "Name", "", UiRect::Bottom(0, 12, {114, 28}),
                                    Theme::SMALL_SIZE, Theme::ON_SECONDARY);
    name->bestFit = true;
    name->minFontSize = 12;
    name->maxFontSize = Theme::SMALL_SIZE;
    name->wrap = false;
    stage->nameText = name;
    return stage;
}

NormalStagePage* BuildPage(GameObject* content, int index) {
    // The fill is only a start value; the grid on the content gives each page its cell.
    GameObject* object = Kit::Rect(content, "Page" + std::to_string(index), UiRect::Fill());
    auto* grid = object->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = STAGE_BUTTON_SIZE;
    grid->spacing = {STAGE_BUTTON_GAP, STAGE_BUTTON_GAP};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = COLUMNS;
    // Centres the block of buttons in the page, which is as wide as the screen and so wider than
    // the block's 532 units.
    grid->childAlignment = engine::TextAlignment::MiddleCenter;
    auto* page = object->AddComponent<NormalStagePage>();
    // Fills each slot of the page's array, and the number in the object's name equals the slot.
    for (int i = 0; i < NormalStagePage::BUTTON_VIEW_COUNT_IN_PAGE; ++i)
        page->normalStageButtons[i] = BuildStageButton(object, i);
    return page;
}

}  // namespace

PageFillIconController* BuildPageIndicator(GameObject* parent, const UiRect& place, int dots) {
    // The dots lie on a track of their own, as long as the floor's pages need, so that they read
    // over any background picture.
    UiRect track = place;
    // For a place hung from its top edge, moving up by 8 and growing by 16 adds the same margin
    // above and below: a place 30 units high becomes a track of 46 with the same centre.
    track.position.y += DOT_TRACK_PADDING;
    track.size.y += 2 * DOT_TRACK_PADDING;
    GameObject* object = Kit::Panel(parent, "PageIndicator", track);
    // The track is only a backing and must not take presses or drags. Kit::Panel has to supply a
    // Graphic, since the result is used unchecked.
    object->GetComponent<engine::Graphic>()->raycastTarget = false;
    auto* row = object->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = DOT_GAP;
    // Twice the padding at the left and right ends, 16 units, as above and below, 8 units.
    row->padding = {DOT_TRACK_PADDING * 2, DOT_TRACK_PADDING * 2, DOT_TRACK_PADDING,
                    DOT_TRACK_PADDING};
    row->childAlignment = engine::TextAlignment::MiddleCenter;
    // Without this the row would spread the dots over the whole track instead of keeping them
    // DOT_GAP apart.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // The width in `place` is replaced by what the row needs: three dots take three dot sizes, 2 *
    // 14 for the gaps and 2 * 16 for the padding.
    object->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* indicator = object->AddComponent<PageFillIconController>();
    for (int i = 0; i < dots; ++i) {
        GameObject* dot = Kit::Rect(object, "Dot" + std::to_string(i),
                                    UiRect::Center({0, 0}, {PAGE_DOT_SIZE, PAGE_DOT_SIZE}));
        auto* image = dot->AddComponent<engine::Image>();
        // The same sprite as the swap's inactive one, so a dot starts out in the inactive look.
        image->sprite = KitSprites::IconSprite(Icon::O);
        image->preserveAspect = true;
        image->raycastTarget = false;
        Kit::FollowDarkMode(*image, Theme::PRIMARY);
        auto* swap = dot->AddComponent<ImageSwap>();
        swap->activatedSprite = KitSprites::RoundButton(KitSprites::Face::Normal);
        swap->deadtivatedSprite = KitSprites::IconSprite(Icon::O);
        swap->image = image;
        // Added in page order, so the index of a swap is the index of its page.
        indicator->imageSwaps.push_back(swap);
    }
    return indicator;
}

StageSelectScreen* BuildNormalStageSelectScreen(GameObject* parent) {
    GameObject* object = Kit::Rect(parent, "NormalStageSelect", UiRect::Fill());
    object->AddComponent<engine::CanvasGroup>();
    auto* screen = object->AddComponent<StageSelectScreen>();
    screen->id = "NormalStageSelect";
    auto* controller = object->AddComponent<NormalStageButtonController>();
    screen->normalStageButtonController = controller;
    auto* texts = object->AddComponent<LocalizedTexts>();

    // The floor's name heads the screen, narrow enough to leave room for the background button.
    engine::Text* title =
        Kit::Label(object, "Title", "", UiRect::Top(0, 36, {170, 64}), Theme::HEADING_SIZE);
    title->bold = true;
    title->bestFit = true;
    title->minFontSize = Theme::SMALL_SIZE;
    title->maxFontSize = Theme::HEADING_SIZE;
    screen->floorCaption = title->gameObject()->AddComponent<FloorCaption>();
    screen->floorCaption->label = title;
    BackgroundInk::Follow(*title, Theme::INK);
    engine::Text* hall =
        Kit::Label(object, "Hall", "", UiRect::Top(0, 106, {400, 36}), Theme::SMALL_SIZE);
    BackgroundInk::Follow(*hall, Theme::INK);
    texts->Add(hall, "menu.normalHall");

    // This one count sizes the strip, the pages and the dots; they must agree, or a page would
    // lack its dot or its room on the strip.
    const int pages = PagesNeeded();
    UiRect across;
    // Anchored to both sides with a width of 0, so the view is as wide as its parent, while its
    // height is fixed and it hangs 156 units below the top.
    across.anchorMin = {0, 1};
    across.anchorMax = {1, 1};
    across.pivot = {0.5f, 1};
    across.position = {0, -PAGES_FROM_TOP};
    across.size = {0, PAGES_HEIGHT};
    // Created before the view of the pages, so that it lies behind the buttons. It is 24 units
    // wider than their 532, which leaves 12 on each side.
    Kit::Panel(object, "Card", UiRect::Top(0, PAGES_FROM_TOP, {556, PAGES_HEIGHT}));
    GameObject* viewport = Kit::Rect(object, "Pages", across);
    // Clear, but it takes the pointer between the buttons so that the whole view drags.
    viewport->AddComponent<engine::Image>()->color = engine::Color::Clear();
    // Cuts off the neighbouring pages, since the strip is wider than the view when there are
    // several.
    viewport->AddComponent<engine::RectMask2D>();

    UiRect strip;
    strip.anchorMin = {0, 0};
    strip.anchorMax = {0, 1};
    strip.pivot = {0, 0.5f};
    // One basic screen width for each page, starting at the view's left edge; three pages make a
    // strip three widths long.
    strip.size = {pages * static_cast<float>(UIUtilities::BasicScreenWidth), 0};
    GameObject* content = Kit::Rect(viewport, "Content", strip);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {static_cast<float>(UIUtilities::BasicScreenWidth), PAGES_HEIGHT};
    // A single row places the pages side by side, so page i starts i cell widths from the left.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    screen->gridLayoutGroup = grid;
    for (int i = 0; i < pages; ++i)
        controller->normalStagePages.push_back(BuildPage(content, i));

    auto* scroller = viewport->AddComponent<engine::PagedScrollView>();
    scroller->content = content;
    scroller->viewport = viewport;
    controller->pageScroller = scroller;

    controller->pageFillIconController = BuildPageIndicator(
        object,
        UiRect::Top(0, TURN_FROM_TOP + (TURN_BUTTON - PAGE_DOT_SIZE) / 2, {300, PAGE_DOT_SIZE}),
        pages);
    // Centred 200 units to either side, the two 72-unit buttons leave 164 on each side of the
    // middle, so the track stays clear of them up to a width of 328.
    Kit::IconButton(object, "PrevButton", Icon::ArrowLeft,
                    UiRect::Top(-200, TURN_FROM_TOP, {TURN_BUTTON, TURN_BUTTON}),
                    [controller] { controller->OnPrevButtonClick(); });
    Kit::IconButton(object, "NextButton", Icon::ArrowRight,
                    UiRect::Top(200, TURN_FROM_TOP, {TURN_BUTTON, TURN_BUTTON}),
                    [controller] { controller->OnNextButtonClick(); });
    return screen;
}

MapViewPopup* BuildMapViewPopup(GameObject* parent) {
    // The title stays empty here; MapViewPopup::ShowName writes the stage's name into it.
    Kit::PopupParts parts = Kit::PopupShell(parent, "MapView", {480, 600}, "");
    auto* popup = parts.root->AddComponent<MapViewPopup>();
    popup->popupID = "MapView";
    popup->content = &parts.panel->transform();
    popup->nameText = parts.title;
    GameObject* frame =
        Kit::Panel(parts.panel, "Frame", UiRect::Center({0, 20}, {392, 392}), Theme::PANEL_INSET);
    // The margin of 24 on each side leaves 392 - 48 = 344 units for the picture, which keeps its
    // proportions inside that square.
    auto* map = Kit::Rect(frame, "Map", UiRect::Fill(24))->AddComponent<engine::Image>();
    map->preserveAspect = true;
    map->raycastTarget = false;
    popup->mapImage = map;

    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    // Two buttons of 204 units with centres 212 apart leave a gap of 8 between them and 32 to each
    // edge of the 480-unit panel. Their captions are empty because LocalizedTexts supplies them by
    // key.
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "CloseButton", "", UiRect::Bottom(-106, 32, {204, 76}),
                   [popup] { popup->Close(); }, Kit::ButtonStyle::Secondary)),
               "mapView.close");
    texts->Add(Kit::CaptionOf(Kit::Button(parts.panel, "ReplayButton", "",
                                          UiRect::Bottom(106, 32, {204, 76}),
                                          [popup] { popup->OnReplayButtonClick(); })),
               "mapView.replay");
    return popup;
}

}  // namespace Quillfen::Palomir
