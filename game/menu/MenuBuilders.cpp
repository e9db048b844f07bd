/*
 * Builds the menu's object trees in code: the title, the lobby, the two halls, the exit popup and
 * the row of round buttons. Each screen or popup gets a root object with the behaviour that drives
 * it, children at fixed offsets, and clicks connected to MainController or ExitPopup. Translated
 * captions are created empty and registered with a LocalizedTexts on the same root, while floor
 * names go through FloorCaption because they carry a number. BuildMainController has to run before
 * the lobby, the halls and the buttons, which capture its result.
 */
#include "game/menu/MenuBuilders.h"

#include <array>
#include <set>
#include <string>

#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/menu/FloorCaption.h"
#include "game/menu/MainEscapeListner.h"
#include "game/options/BackgroundInk.h"
#include "game/options/LocalizedTexts.h"
#include "game/selection/NormalStageButton.h"
#include "game/ui/Kit.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::Vector2;
using GameScreens::GameScreen;

// The top row of every menu screen: round buttons at its corners and the heading between them.
constexpr float BAR_FROM_TOP = 28;
constexpr float BAR_BUTTON = 80;
// The corner buttons are centred 226 to each side of the middle. At 80 wide, the right one spans
// 186 to 266 and clears the heading, whose width of 340 ends at 170.
constexpr float BAR_SIDE_X = 226;
constexpr float HEADING_FROM_TOP = 36;
constexpr Vector2 HEADING_SIZE{340, 64};

constexpr Vector2 HALL_BUTTON_SIZE{460, 132};
constexpr Vector2 FLOOR_BUTTON_SIZE{440, 104};
constexpr float FLOOR_BUTTON_STEP = 124;

// The logo: a solved 5 x 5 heart, as a board shows it.
constexpr std::array<const char*, 5> LOGO = {".#.#.", "#####", "#####", ".###.", "..#.."};
// Five cells and four gaps make 5 * 24 + 4 * 4 = 136, which fits the 140 x 140 place that both
// screens give the logo.
constexpr float LOGO_CELL = 24;
constexpr float LOGO_GAP = 4;

// A full-size screen, with the group the slide turns off while it moves the screen.
template <typename Screen>
Screen* MakeScreen(GameObject* parent, const std::string& id) {
    GameObject* object = Kit::Rect(parent, id, UiRect::Fill());
    object->AddComponent<engine::CanvasGroup>();
    auto* screen = object->AddComponent<Screen>();
    // MainController passes these ids to SwitchScreen and compares them in OnScreenEntered and
    // OnBackButtonClick, so a screen renamed here must be renamed there too.
    screen->id = id;
    return screen;
}

engine::Text* Heading(GameObject* screen, LocalizedTexts* texts, const std::string& key) {
    engine::Text* title = Kit::Label(
        screen, "Title", "", UiRect::Top(0, HEADING_FROM_TOP, HEADING_SIZE), Theme::HEADING_SIZE);
    title->bold = true;
    title->bestFit = true;
    title->minFontSize = Theme::SMALL_SIZE;
    title->maxFontSize = Theme::HEADING_SIZE;
    BackgroundInk::Follow(*title, Theme::INK);
    texts->Add(title, key);
    return title;
}

void BuildLogo(GameObject* parent, const UiRect& place) {
    GameObject* logo = Kit::Rect(parent, "Logo", place);
    const float step = LOGO_CELL + LOGO_GAP;
    // The centre of the first column, two steps left of the middle: a step is 28, so the columns
    // sit at -56, -28, 0, 28 and 56. Rows start from the negated value because y grows upwards,
    // which puts row 0 at 56 and row 4 at -56.
    const float origin = -2 * step;
    for (size_t row = 0; row < LOGO.size(); ++row) {
        for (size_t column = 0; column < 5; ++column) {
            const bool filled = LOGO[row][column] == '#';
            GameObject* cell =
                Kit::Rect(logo, "Cell",
                          UiRect::Center({origin + step * column, -origin - step * row},
                                         {LOGO_CELL, LOGO_CELL}));
            auto* image = cell->AddComponent<engine::Image>();
            image->raycastTarget = false;
            BackgroundInk::Follow(*image, filled ? Theme::HEART : Theme::PANEL_INSET);
        }
    }
}

// A big button with a bold caption and a quieter "Detail" line under it; the caller fills both.
engine::Button* CaptionedButton(GameObject* parent, std::string name, const UiRect& place,
                                std::function<void()> onClick, Kit::ButtonStyle style) {
    engine::Button* button =
        Kit::Button(parent, std::move(name), "", place, std::move(onClick), style);
    // Both offsets are shares of half the height, so the two lines keep their proportions on
    // either button size. At a height of 132 the caption sits 14.52 above the centre and the
    // detail 23.76 below it; at 104 these are 11.44 and 18.72.
    const float half = place.size.y / 2;
    engine::Text* caption = Kit::CaptionOf(button);
    caption->bold = true;
    caption->fontSize = Theme::HEADING_SIZE;
    caption->transform().anchoredPosition = {0, half * 0.22f};
    Kit::Label(button->gameObject(), "Detail", "",
               UiRect::Center({0, -half * 0.36f}, {place.size.x - 40, 30}), Theme::SMALL_SIZE,
               Kit::CaptionColor(style));
    return button;
}

// Expects a button from CaptionedButton, which adds the "Detail" child that is looked up and
// dereferenced here.
engine::Text* DetailOf(engine::Button* button) {
    return button->gameObject()->FindInChildren("Detail")->GetComponent<engine::Text>();
}

void NameFloor(engine::Button* button, int floorNumber) {
    auto* caption = button->gameObject()->AddComponent<FloorCaption>();
    caption->label = Kit::CaptionOf(button);
    caption->floorNumber = floorNumber;
    // The component is added before its label is assigned, and FloorCaption::Show does nothing
    // while the label is null, so the first text is written directly. Later language changes are
    // left to the component.
    caption->label->text = FloorCaption::FloorName(floorNumber);
}

// The sizes of a floor's stages, "5x5" or "5x5 - 10x10".
std::string FloorSizes(const FloorStageInfo& floor) {
    // A set of ints keeps each size once and in numeric order, so its two ends are the smallest
    // and the largest. The keys "10_a", "5_b" and "10_c" give {5, 10} and the text "5x5 - 10x10";
    // sizes between the ends are not shown.
    std::set<int> sizes;
    for (const std::string& key : floor.stageInfosUniqueKeys) {
        int size = 0;
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(key, size);
        sizes.insert(size);
    }
    if (sizes.empty())
        return "";
    const std::string smallest = NormalStageButton::SizeTypeToString(*sizes.begin());
    if (sizes.size() == 1)
        return smallest;
    return smallest + " - " + NormalStageButton::SizeTypeToString(*sizes.rbegin());
}

void PlayButtonSound() {
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace

// The controller's screen, transition and popup references are still null on return. They must be
// set before Start runs, which uses screenController at once.
MainController* BuildMainController(GameObject* holder) {
    auto* controller = holder->AddComponent<MainController>();
    auto* listener = holder->AddComponent<MainEscapeListner>();
    listener->mainController = controller;
    return controller;
}

TitleScreen* BuildTitleScreen(GameObject* parent) {
    auto* screen = MakeScreen<TitleScreen>(parent, "Title");
    GameObject* object = screen->gameObject();
    auto* texts = object->AddComponent<LocalizedTexts>();
    BuildLogo(object, UiRect::Center({0, 170}, {140, 140}));
    // The name is a literal that is not registered with LocalizedTexts, so a language change
    // leaves it alone; only the tagline is translated.
    engine::Text* title =
        Kit::Label(object, "Title", "Palomir", UiRect::Center({0, 20}, {460, 100}), 72);
    title->bold = true;
    engine::Text* tagline = Kit::Label(object, "Tagline", "", UiRect::Center({0, -56}, {460, 44}),
                                       Theme::BODY_SIZE, Theme::INK_SOFT);
    texts->Add(tagline, "menu.tagline");
    BackgroundInk::Follow(*title, Theme::INK);
    BackgroundInk::Follow(*tagline, Theme::INK_SOFT);
    return screen;
}

GameScreen* BuildLobbyScreen(GameObject* parent, MainController* controller) {
    auto* screen = MakeScreen<GameScreen>(parent, "Main");
    GameObject* object = screen->gameObject();
    auto* texts = object->AddComponent<LocalizedTexts>();
    BuildLogo(object, UiRect::Top(0, 130, {140, 140}));
    engine::Text* title =
        Kit::Label(object, "Title", "Palomir", UiRect::Top(0, 280, {460, 80}), 60);
    title->bold = true;
    engine::Text* tagline = Kit::Label(object, "Tagline", "", UiRect::Top(0, 358, {460, 40}),
                                       Theme::BODY_SIZE, Theme::INK_SOFT);
    texts->Add(tagline, "menu.tagline");
    BackgroundInk::Follow(*title, Theme::INK);
    BackgroundInk::Follow(*tagline, Theme::INK_SOFT);
    // CaptionedButton creates the caption and the detail empty, so both have to be registered, or
    // the line stays blank.
    engine::Button* normal = CaptionedButton(
        object, "NormalLogicHallButton", UiRect::Top(0, 440, HALL_BUTTON_SIZE),
        [controller] { controller->OnNormalLogicHallButtonClick(); }, Kit::ButtonStyle::Primary);
    texts->Add(Kit::CaptionOf(normal), "menu.normalHall");
    texts->Add(DetailOf(normal), "menu.normalHallDetail");
    engine::Button* masterpiece = CaptionedButton(
        object, "MasterPieceHallButton",
        UiRect::Top(0, 440 + HALL_BUTTON_SIZE.y + 28, HALL_BUTTON_SIZE),
        [controller] { controller->OnMasterPieceHallButtonClick(); }, Kit::ButtonStyle::Accent);
    texts->Add(Kit::CaptionOf(masterpiece), "menu.masterpieceHall");
    texts->Add(DetailOf(masterpiece), "menu.masterpieceHallDetail");
    return screen;
}

GameScreen* BuildNormalLogicHallScreen(GameObject* parent, MainController* controller) {
    auto* screen = MakeScreen<GameScreen>(parent, "NormalLogicHall");
    GameObject* object = screen->gameObject();
    auto* texts = object->AddComponent<LocalizedTexts>();
    Heading(object, texts, "menu.normalHall");
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // floors, handlers and names run in parallel: index i stands for floor i + 1, and the handler
    // at i opens that same floor. Reordering one array alone would show the sizes of one floor on
    // a button that opens another.
    const std::array<const FloorStageInfo*, 4> floors = {
        &mgr.firstFloorStageInfo, &mgr.secondFloorStageInfo, &mgr.thirdFloorStageInfo,
        &mgr.fourthFloorStageInfo};
    const std::array<std::function<void()>, 4> handlers = {
        [controller] { controller->On1HallButtonClick(); },
        [controller] { controller->On2HallButonClick(); },
        [controller] { controller->On3HallButtonClick(); },
        [controller] { controller->On4HallButtonClick(); }};
    const std::array<const char*, 4> names = {"1HallButton", "2HallButon", "3HallButton",
                                              "4HallButton"};
    for (size_t i = 0; i < floors.size(); ++i) {
        engine::Button* button = CaptionedButton(
            object, names[i], UiRect::Top(0, 150 + FLOOR_BUTTON_STEP * i, FLOOR_BUTTON_SIZE),
            handlers[i], Kit::ButtonStyle::Primary);
        // Worked out once, while the screen is built, so the catalogue's floor lists must be
        // filled by then. A floor without stages gets an empty line.
        DetailOf(button)->text = FloorSizes(*floors[i]);
        NameFloor(button, static_cast<int>(i) + 1);
    }
    return screen;
}

GameScreen* BuildMasterpieceLogicHallScreen(GameObject* parent, MainController* controller) {
    auto* screen = MakeScreen<GameScreen>(parent, "MasterpieceLogicHall");
    GameObject* object = screen->gameObject();
    auto* texts = object->AddComponent<LocalizedTexts>();
    Heading(object, texts, "menu.masterpieceHall");
    const std::array<std::function<void()>, 4> handlers = {
        [controller] { controller->OnBig1HallButtonClick(); },
        [controller] { controller->OnBig2HallButtonClick(); },
        [controller] { controller->OnBig3HallButtonClick(); },
        [controller] { controller->OnBig4HallButtonClick(); }};
    // These four buttons are made without asking the catalogue; OpenBigFloor checks the index when
    // one is pressed. They carry no detail line, so Kit::Button is used directly.
    for (size_t i = 0; i < handlers.size(); ++i) {
        engine::Button* button =
            Kit::Button(object, "Big" + std::to_string(i + 1) + "HallButton", "",
                        UiRect::Top(0, 150 + FLOOR_BUTTON_STEP * i, FLOOR_BUTTON_SIZE), handlers[i],
                        Kit::ButtonStyle::Accent);
        Kit::CaptionOf(button)->bold = true;
        Kit::CaptionOf(button)->fontSize = Theme::HEADING_SIZE;
        NameFloor(button, static_cast<int>(i) + 1);
    }
    // The top is 150 + 4 * 124 + 16 = 662, and the fourth floor button ends at 150 + 3 * 124 + 104
    // = 626, which leaves 36 between them.
    engine::Button* lookAll = Kit::Button(
        object, "LookAllButton", "", UiRect::Top(0, 150 + FLOOR_BUTTON_STEP * 4 + 16, {320, 84}),
        [controller] { controller->OnLookAllButtonClick(); }, Kit::ButtonStyle::Secondary);
    texts->Add(Kit::CaptionOf(lookAll), "menu.lookAll");
    return screen;
}

ExitPopup* BuildExitPopup(GameObject* parent) {
    Kit::PopupParts parts = Kit::PopupShell(parent, "Exit", {480, 420}, "");
    auto* popup = parts.root->AddComponent<ExitPopup>();
    // The same string that MainController's back handler passes to PopupOpener; the two have to
    // match.
    popup->popupID = "Exit";
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "exit.title");
    engine::Text* message = Kit::Label(parts.panel, "Message", "", UiRect::Top(0, 96, {420, 110}),
                                       Theme::BODY_SIZE, Theme::INK_SOFT);
    texts->Add(message, "exit.message");
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ReviewButton", "", UiRect::Bottom(0, 128, {416, 76}),
                   [popup] { popup->OnReviewButtonClick(); }, Kit::ButtonStyle::Secondary)),
               "exit.review");
    // The lower row is as wide as the review button above it: two buttons of 204 centred at -106
    // and 106 reach from -208 to 208, 416 in all, with 8 between them.
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "CloseButton", "", UiRect::Bottom(-106, 32, {204, 76}),
                   [popup] {
                       // This button calls Close directly, so it has to play the sound itself; the
                       // other two call ExitPopup methods that already do. Nothing of the popup is
                       // used after Close.
                       popup->Close();
                       PlayButtonSound();
                   },
                   Kit::ButtonStyle::Primary)),
               "exit.cancel");
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ExitButton", "", UiRect::Bottom(106, 32, {204, 76}),
                   [popup] { popup->OnExitButtonClick(); }, Kit::ButtonStyle::Accent)),
               "exit.quit");
    return popup;
}

GameObject* BuildMenuButtons(GameObject* parent, MainController* controller) {
    GameObject* bar = Kit::Rect(parent, "MenuButtons", UiRect::Fill());
    const Vector2 size{BAR_BUTTON, BAR_BUTTON};
    // Kept in the controller, which shows and hides it in OnScreenEntered. The option button below
    // is not kept, because the controller never hides it.
    controller->backButton =
        Kit::IconButton(bar, "BackButton", Icon::Back, UiRect::Top(-BAR_SIDE_X, BAR_FROM_TOP, size),
                        [controller] { controller->OnBackButtonClick(); })
            ->gameObject();
    Kit::IconButton(bar, "OptionButton", Icon::Gear, UiRect::Top(BAR_SIDE_X, BAR_FROM_TOP, size),
                    [controller] { controller->OnOptionButtonClick(); });
    // Never shown together: help belongs to the lobby, the background choice to the selections.
    const UiRect beside = UiRect::Top(BAR_SIDE_X - BAR_BUTTON - 16, BAR_FROM_TOP, size);
    // The shared place is centred at 226 - 80 - 16 = 130, which leaves a gap of 16 beside the
    // option button.
    controller->howToButton =
        Kit::IconButton(bar, "HelpButton", Icon::Question, beside, [controller] {
            controller->OnHelpButtonClick();
        })->gameObject();
    controller->backgroundSelectButton =
        Kit::IconButton(bar, "BackgroundButton", Icon::Picture, beside, [controller] {
            controller->OnBackgroundButtonClick();
        })->gameObject();
    return bar;
}

}  // namespace Quillfen::Palomir
