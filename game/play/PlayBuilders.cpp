/*
 * Builds the popups and the completion screen of the play scene in code and wires the play
 * controller to them. Each popup or screen builder makes a root, adds its component, fills in the
 * component's pointers and connects the buttons to its methods. Fixed captions are created empty
 * and handed to LocalizedTexts with a key, while texts that depend on the state are left to the
 * component itself. BuildPlayController comes after the game controller has its control states,
 * because it links the tutorial's masks into them.
 */
#include "game/play/PlayBuilders.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/options/BackgroundInk.h"
#include "game/options/LocalizedTexts.h"
#include "game/play/PlayEscapeListner.h"
#include "game/ui/Kit.h"
#include "nonogram/PlayBoard.h"
#include "nonogram/controls/TouchControllState.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::Vector2;
using ButtonStyle = Kit::ButtonStyle;

constexpr float POPUP_WIDTH = 460;
constexpr float BUTTON_WIDTH = 380;
// The step from one button's top to the next one's top, not the space between them: tops at 110,
// 210 and 310 in the pause popup.
constexpr float BUTTON_GAP = 100;

// A region of the 5 x 5 tutorial board, in cells from its lower-left corner, that a page keeps
// out of play.
struct CellBlock {
    // The upper bounds are exclusive: {0, 4, 5, 5} is row 4 over the full width, and {2, 0, 5, 5}
    // is columns 2 to 4.
    int x0, y0, x1, y1;
};

// Per page, the masked parts. The first two pages turn at a touch, so the board takes none;
// the third lets the player try a mark on the row the fourth fills whole; then everything but
// the line the page asks for; the last leaves the board free.
const std::vector<std::vector<CellBlock>>& PageMasks() {
    // Has to agree with HowToPopup's checkLines. The fifth page, for instance, asks for column 1,
    // and its blocks cover column 0 and columns 2 to 4, leaving just that column open.
    // BuildHowToPopup reads one entry for each of the PAGE_COUNT pages by index, so a new page
    // needs a row here too, even an empty one.
    static const std::vector<std::vector<CellBlock>> masks = {
        {{0, 0, 5, 5}},
        {{0, 0, 5, 5}},
        {{0, 0, 5, 3}, {0, 4, 5, 5}},
        {{0, 0, 5, 3}, {0, 4, 5, 5}},
        {{0, 0, 1, 5}, {2, 0, 5, 5}},
        {{0, 0, 3, 5}, {4, 0, 5, 5}},
        {{0, 0, 5, 2}, {0, 3, 5, 5}},
        {},
    };
    return masks;
}

constexpr int HOW_TO_SIDE = 5;
// The pad's top, from the bottom of the screen.
constexpr float PAD_TOP = Nonogram::PlayBoard::BOTTOM_BAR + 3 * Nonogram::PlayBoard::BUTTON_SIZE;
// One size for every page, at which the longest page fits its box in both languages.
constexpr float HOW_TO_TEXT_SIZE = 18;
constexpr float HOW_TO_BUTTON_HEIGHT = 52;

}  // namespace

// The button handlers capture the popup as a bare pointer; the buttons sit in the popup's own
// tree. The continue button calls Close, so it resumes without a result, while the other two go
// through their own handlers.
PausePopup* BuildPausePopup(GameObject* parent) {
    Kit::PopupParts parts = Kit::PopupShell(parent, PausePopup::POPUP_ID, {POPUP_WIDTH, 490}, "");
    auto* popup = parts.root->AddComponent<PausePopup>();
    popup->popupID = PausePopup::POPUP_ID;
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "pause.title");
    texts->Add(Kit::CaptionOf(Kit::Button(parts.panel, "CloseButton", "",
                                          UiRect::Top(0, 110, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                                          [popup] { popup->Close(); })),
               "pause.continue");
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ReplayButton", "",
                   UiRect::Top(0, 110 + BUTTON_GAP, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                   [popup] { popup->OnReplayButtonClick(); }, ButtonStyle::Secondary)),
               "pause.replay");
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ListButton", "",
                   UiRect::Top(0, 110 + 2 * BUTTON_GAP, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                   [popup] { popup->OnListButtonClick(); }, ButtonStyle::Secondary)),
               "pause.list");
    texts->Add(Kit::Label(parts.panel, "Note", "", UiRect::Bottom(0, 24, {BUTTON_WIDTH, 50}),
                          Theme::SMALL_SIZE, Theme::INK_SOFT),
               "pause.note");
    return popup;
}

// The rows run downwards: the heart ends at 92 + 56 = 148, and the buttons start at 170, 270 and
// 370. The life button's caption is not given to LocalizedTexts, as its key depends on whether the
// ads are off.
FailPopup* BuildFailPopup(GameObject* parent) {
    Kit::PopupParts parts = Kit::PopupShell(parent, FailPopup::POPUP_ID, {POPUP_WIDTH, 510}, "");
    auto* popup = parts.root->AddComponent<FailPopup>();
    popup->popupID = FailPopup::POPUP_ID;
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "fail.title");
    Kit::IconImage(parts.panel, "Heart", Icon::Heart, UiRect::Top(0, 92, {56, 56}), Theme::HEART);
    // The popup names the reward itself, with or without a video.
    popup->lifeButtonText = Kit::CaptionOf(Kit::Button(
        parts.panel, "LifeButton", "", UiRect::Top(0, 170, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
        [popup] { popup->OnLifeButtonClick(); }, ButtonStyle::Accent));
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ReplayButton", "",
                   UiRect::Top(0, 170 + BUTTON_GAP, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                   [popup] { popup->OnReplayButtonClick(); }, ButtonStyle::Secondary)),
               "fail.replay");
    texts->Add(Kit::CaptionOf(Kit::Button(
                   parts.panel, "ListButton", "",
                   UiRect::Top(0, 170 + 2 * BUTTON_GAP, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                   [popup] { popup->OnListButtonClick(); }, ButtonStyle::Secondary)),
               "fail.list");
    return popup;
}

Tumblewick::HowToPopup* BuildHowToPopup(GameObject* parent) {
    GameObject* root = Kit::Rect(parent, Tumblewick::HowToPopup::POPUP_ID, UiRect::Fill());
    root->SetActive(false);
    auto* popup = root->AddComponent<Tumblewick::HowToPopup>();
    popup->popupID = Tumblewick::HowToPopup::POPUP_ID;
    // Between the board and the pad, so the O and X buttons the pages speak of stay free.
    GameObject* panel = Kit::Panel(
        root, "Panel", UiRect::Bottom(0, PAD_TOP + HOW_TO_PANEL_GAP, {544, HOW_TO_PANEL_HEIGHT}));
    popup->content = &panel->transform();
    auto* texts = root->AddComponent<LocalizedTexts>();
    engine::Text* title = Kit::Label(panel, "Title", "", UiRect::Top(0, 10, {500, 28}),
                                     Theme::SMALL_SIZE, Theme::PRIMARY);
    title->bold = true;
    texts->Add(title, "howTo.title");
    engine::Text* pageNumber =
        Kit::Label(panel, "PageNumber", "", UiRect::Bottom(0, 10, {120, HOW_TO_BUTTON_HEIGHT}),
                   Theme::SMALL_SIZE, Theme::INK_SOFT);
    // One pass adds a page, its text and its board frame, so the same index means the same page in
    // all three lists. The masks go into one flat list, and CanTouch tells the pages apart by what
    // is active.
    for (int i = 0; i < Tumblewick::HowToPopup::PAGE_COUNT; ++i) {
        GameObject* page = Kit::Rect(panel, "Page" + std::to_string(i), UiRect::Fill());
        popup->pages.push_back(page);
        popup->infoTexts.push_back(
            Kit::Label(page, "Info", "", UiRect::Top(0, 42, {504, 112}), HOW_TO_TEXT_SIZE));

        // Filling the page is only a start; FitBoardFrames lays this frame over the real board
        // whenever a page opens. It is a child of the page, so its masks are shown and hidden with
        // it.
        GameObject* board = Kit::Rect(page, "Board", UiRect::Fill());
        popup->boardFrames.push_back(&board->transform());
        for (const CellBlock& block : PageMasks()[i]) {
            // Anchors in fractions of the frame let the masks follow any board size. On the third
            // page {0, 0, 5, 3} covers heights 0 to 3 / 5 = 0.6 and {0, 4, 5, 5} covers 0.8 to 1,
            // which leaves the strip from 0.6 to 0.8, row 3, open.
            UiRect place;
            place.anchorMin = {static_cast<float>(block.x0) / HOW_TO_SIDE,
                               static_cast<float>(block.y0) / HOW_TO_SIDE};
            place.anchorMax = {static_cast<float>(block.x1) / HOW_TO_SIDE,
                               static_cast<float>(block.y1) / HOW_TO_SIDE};
            // With no size of its own, the mask is exactly the rectangle between its anchors.
            place.size = {0, 0};
            auto* mask = Kit::Rect(board, "Mask", place)->AddComponent<engine::Image>();
            // The touch control asks CanTouch; the mask itself lets the pointer reach the board.
            mask->raycastTarget = false;
            Kit::FollowDarkMode(*mask, Theme::DIM);
            popup->masks.push_back(&mask->gameObject()->transform());
        }
    }
    // The bottom line holds three parts side by side: Skip spans -260 to -80, the page number -60
    // to 60 and Next 80 to 260, with 20 between neighbours and inside a panel reaching from -272
    // to 272.
    texts->Add(Kit::CaptionOf(Kit::Button(
                   panel, "SkipButton", "", UiRect::Bottom(-170, 10, {180, HOW_TO_BUTTON_HEIGHT}),
                   [popup] { popup->OnSkipButtonClick(); }, ButtonStyle::Secondary)),
               "howTo.skip");
    // "Next" or "Done", as the page the popup shows.
    popup->nextButtonText = Kit::CaptionOf(
        Kit::Button(panel, "NextButton", "", UiRect::Bottom(170, 10, {180, HOW_TO_BUTTON_HEIGHT}),
                    [popup] { popup->NextButton(); }));
    popup->pageNumber = pageNumber;
    return popup;
}

// Measured from the top, the title ends at 164, the frame runs from 184 to 604, the name from 616
// to 672, and the buttons start at 692 and 792. Both buttons are placed from the top alike, so
// PlayAnimation can move Menu to Next's position by copying it.
CompleteScreen* BuildCompleteScreen(GameObject* parent) {
    GameObject* root = Kit::Rect(parent, CompleteScreen::SCREEN_ID, UiRect::Fill());
    auto* screen = root->AddComponent<CompleteScreen>();
    // Top to bottom, the name under the picture and the buttons under the name, all above the
    // banner strip.
    auto* texts = root->AddComponent<LocalizedTexts>();
    engine::Text* title =
        Kit::Label(root, "Title", "", UiRect::Top(0, 100, {520, 64}), Theme::TITLE_SIZE);
    title->bold = true;
    texts->Add(title, "complete.title");
    BackgroundInk::Follow(*title, Theme::PRIMARY_INK);
    GameObject* frame = Kit::Panel(root, "Frame", UiRect::Top(0, 184, {420, 420}));
    auto* clearMap =
        Kit::Rect(frame, "ClearMap", UiRect::Center({}, {364, 364}))->AddComponent<engine::Image>();
    clearMap->raycastTarget = false;
    // Stays off until the board's picture has landed in the frame; MoveBoardPicture switches it
    // on.
    clearMap->SetEnabled(false);
    screen->clearMapImage = clearMap;
    // Left out of LocalizedTexts because the name is composed from the active stage; the screen
    // rewrites it itself on a change of language.
    screen->nameText =
        Kit::Label(root, "Name", "", UiRect::Top(0, 616, {520, 56}), Theme::HEADING_SIZE);
    screen->nameText->bold = true;
    // A long name stays on one line and shrinks from the heading size, at most down to the small
    // size.
    screen->nameText->wrap = false;
    screen->nameText->bestFit = true;
    screen->nameText->minFontSize = Theme::SMALL_SIZE;
    screen->nameText->maxFontSize = Theme::HEADING_SIZE;
    BackgroundInk::Follow(*screen->nameText, Theme::INK);
    engine::Button* next = Kit::Button(root, "NextButton", "",
                                       UiRect::Top(0, 692, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
                                       [screen] { screen->OnNextButtonClick(); });
    texts->Add(Kit::CaptionOf(next), "complete.next");
    screen->nextButton = next->gameObject();
    engine::Button* menu = Kit::Button(
        root, "MenuButton", "",
        UiRect::Top(0, 692 + BUTTON_GAP, {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}),
        [screen] { screen->OnMenuButtonClick(); }, ButtonStyle::Secondary);
    texts->Add(Kit::CaptionOf(menu), "complete.menu");
    screen->menuButton = menu->gameObject();
    return screen;
}

// Links the two controllers both ways, so each can reach the other. The popup state machine is
// captured as a bare pointer by the touch states and must outlive their use of it.
PlayController* BuildPlayController(GameObject* holder, Nonogram::GameController* gameController,
                                    ScreenController* screenController,
                                    Popups::PopupStateMachine* popupStateMachine) {
    auto* controller = holder->AddComponent<PlayController>();
    controller->gameController = gameController;
    controller->screenController = screenController;
    controller->popupStateMachine = popupStateMachine;
    gameController->playController = controller;
    holder->AddComponent<PlayEscapeListner>()->playController = controller;
    // The tutorial's masks keep parts of the board out of play while it is the popup on top.
    for (Nonogram::ControllState* state : gameController->controllStates) {
        if (auto* touch = dynamic_cast<Nonogram::TouchControllState*>(state)) {
            // Asked anew on each call instead of being stored, so the answer follows the popup on
            // top. With no popup, or one of another type, the cast gives null and no tutorial
            // masks apply.
            touch->currentTutorialPopup = [popupStateMachine]() {
                return static_cast<const Nonogram::ITutorialPopup*>(
                    dynamic_cast<Tumblewick::HowToPopup*>(
                        popupStateMachine->stateMachine.CurrentState()));
            };
        }
    }
    return controller;
}

}  // namespace Quillfen::Palomir
