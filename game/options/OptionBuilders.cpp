/*
 * Builds the object trees of the options popup, the background chooser and the background view,
 * and ties them to the components that run them. In the options popup a running `top` walks down
 * the panel: Row places a row there, hands its labels to LocalizedTexts and moves `top` on,
 * OptionRow adds a switch, and the final value gives the panel its height. Clicks reach the popups
 * through lambdas that hold the popup's pointer. The chooser loads a picture pair per background
 * itself, while the view leaves that to its two callback components.
 */
#include "game/options/OptionBuilders.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeImage.h"
#include "game/options/BackgroundChangeCallback.h"
#include "game/options/BottomBackgroundChangeCallback.h"
#include "game/options/LocalizedTexts.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::Vector2;

// Backgrounds 0 to 2 have pictures and bottom pictures.
constexpr int BACKGROUND_COUNT = 3;

// Sizes of the options panel; a row of 432 in a panel of 480 leaves 24 on either side.
constexpr float PANEL_WIDTH = 480;
constexpr float ROWS_TOP = 96;
constexpr float ROW_WIDTH = 432;
constexpr float ROW_HEIGHT = 56;
constexpr float NOTED_ROW_HEIGHT = 82;
constexpr float ROW_GAP = 6;
constexpr float ROW_INSET = 20;
// Kept free at a row's right end: the inset of 20, the switch of 96 and a gap of 8. SWITCH_HALF is
// half of the track width in OptionToggle.cpp, so a change there has to be carried over here.
constexpr float SWITCH_ROOM = 124;
constexpr float SWITCH_HALF = 48;
constexpr float OPENS_ICON = 28;
constexpr float NOTE_SIZE = 18;
constexpr Vector2 CLOSE_SIZE{260, Theme::BUTTON_HEIGHT};
constexpr float CLOSE_BOTTOM = 28;
constexpr float CLOSE_GAP = 20;

// Three thumbnails and two gaps, 3 * 132 + 2 * 18, come to 432, the width of an option row.
constexpr Vector2 THUMBNAIL_SIZE{132, 235};
constexpr float THUMBNAIL_GAP = 18;
constexpr float THUMBNAIL_FRAME = 6;
constexpr float MARK_SIDE = 44;

// A press darkens the element a little, as it does a raised button.
void Pressable(GameObject* object, std::function<void()> onClick) {
    object->AddComponent<engine::Button>()->onClick.Add(std::move(onClick));
}

// A rectangle along the bottom edge of its parent, as wide as the parent.
// Shows a background picture in the look of the moment, light or dark, from then on; false
// when there is no light picture to show.
bool FollowDarkMode(engine::Image& image, const std::string& lightPath,
                    const std::string& darkPath) {
    if (!BackgroundChangeCallback::ShowPicture(image, lightPath))
        return false;
    auto* look = image.gameObject()->AddComponent<DarkModeImage>();
    look->image = &image;
    // Read before DarkModeChanged below, which may put the dark sprite in its place.
    look->lightModeSprite = image.sprite;
    look->darkModeSprite = BackgroundChangeCallback::LoadPicture(darkPath);
    // Applied by hand because the component got its image and sprites only after it was added.
    look->DarkModeChanged(DarkMode::UseDarkMode());
    return true;
}

// The anchors span the parent's width, so a width of 0 means exactly as wide as the parent. The
// height is 0 too, until the caller or a later fitting step sets one.
UiRect AlongBottom() {
    UiRect place = UiRect::Bottom(0, 0, {0, 0});
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    return place;
}

// What tells one row from another: `name` becomes the row object's name, the two keys are looked
// up through LocalizedTexts.
struct OptionRowInfo {
    const char* name;
    const char* key;
    // A line under the name that says what the option does, or null.
    const char* noteKey = nullptr;
};

// One row: its name (and note) at the left, room at the right for what shows its state, the
// whole row a button. `top` moves down past the row.
GameObject* Row(GameObject* panel, LocalizedTexts& texts, float& top, const OptionRowInfo& info,
                std::function<void()> onClick) {
    const bool noted = info.noteKey != nullptr;
    const Vector2 size{ROW_WIDTH, noted ? NOTED_ROW_HEIGHT : ROW_HEIGHT};
    GameObject* row = Kit::Panel(panel, info.name, UiRect::Top(0, top, size), Theme::PANEL_INSET);
    // A plain row moves `top` by 56 + 6, so from 96 to 158; a noted one moves it by 82 + 6.
    top += size.y + ROW_GAP;
    Pressable(row, std::move(onClick));

    // The text area is 432 - 144 = 288 wide and shifted by (20 - 124) / 2 = -52, so it runs from
    // 20 inside the left edge to 124 short of the right one.
    UiRect textPlace = UiRect::Fill();
    textPlace.size = {-(ROW_INSET + SWITCH_ROOM), 0};
    textPlace.position = {(ROW_INSET - SWITCH_ROOM) / 2, 0};
    GameObject* textArea = Kit::Rect(row, "Text", textPlace);
    UiRect namePlace = UiRect::Fill();
    // With a note the name no longer fills the area: it hangs from the top edge, 8 down and 32
    // high, which frees the lower part for the note.
    if (noted) {
        namePlace.anchorMin.y = 1;
        namePlace.pivot = {0.5f, 1};
        namePlace.position = {0, -8};
        namePlace.size = {0, 32};
    }
    // Created empty, since Add writes the text in the current language straight away.
    texts.Add(Kit::Label(textArea, "Label", "", namePlace, Theme::BODY_SIZE, Theme::INK,
                         engine::TextAlignment::MiddleLeft),
              info.key);
    if (noted) {
        UiRect notePlace = AlongBottom();
        notePlace.position = {0, 4};
        notePlace.size = {0, 42};
        texts.Add(Kit::Label(textArea, "Note", "", notePlace, NOTE_SIZE, Theme::INK_SOFT,
                             engine::TextAlignment::UpperLeft),
                  info.noteKey);
    }
    return row;
}

// An option's row, with its switch.
OptionToggle* OptionRow(GameObject* panel, LocalizedTexts& texts, float& top,
                        const OptionRowInfo& info, std::function<void()> onClick) {
    GameObject* row = Row(panel, texts, top, info, std::move(onClick));
    // Measured from the row's centre: 216 - 20 - 48 = 148, which puts the switch's right edge 20
    // inside the row.
    return OptionToggle::Build(row, "Switch", {ROW_WIDTH / 2 - ROW_INSET - SWITCH_HALF, 0});
}

}  // namespace

OptionPopup* BuildOptionPopup(GameObject* parent) {
    // The panel's height is known once the rows are in.
    Kit::PopupParts parts = Kit::PopupShell(parent, OptionPopup::POPUP_ID, {PANEL_WIDTH, 0}, "");
    auto* popup = parts.root->AddComponent<OptionPopup>();
    popup->popupID = OptionPopup::POPUP_ID;
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "option.title");

    GameObject* panel = parts.panel;
    float top = ROWS_TOP;
    // The order of these calls is the order on screen. OptionPopup::SetUp uses the marks and the
    // language label without a null check, so all of them must be assigned before the popup is
    // entered.
    popup->bgmCheckMark = OptionRow(panel, *texts, top, {"BGMToggle", "option.music"},
                                    [popup] { popup->OnBGMToggleClick(); });
    popup->efxCheckMark = OptionRow(panel, *texts, top, {"SoundButton", "option.sound"},
                                    [popup] { popup->OnSoundButtonClick(); });
    popup->vibrationCheckMark =
        OptionRow(panel, *texts, top, {"VibrationButton", "option.vibration"},
                  [popup] { popup->OnVibrationButtonClick(); });
    popup->autocheckCheckMark =
        OptionRow(panel, *texts, top, {"AutoCheckButton", "option.lifeMode", "option.lifeModeNote"},
                  [popup] { popup->OnAutoCheckButtonClick(); });
    popup->autoFillCheckMark = OptionRow(
        panel, *texts, top, {"AutoFillButton", "option.autoCross", "option.autoCrossNote"},
        [popup] { popup->OnAutoFillButtonClick(); });
    popup->darkModeCheckMark = OptionRow(panel, *texts, top, {"DarkModeButton", "option.darkMode"},
                                         [popup] { popup->OnDarkModeButtonClick(); });
    // The current language, named in itself; a press changes to the other.
    GameObject* language = Row(panel, *texts, top, {"LanguageButton", "option.language"},
                               [popup] { popup->OnLanguageButtonClick(); });
    // Left out of `texts` on purpose: it shows a language's own name, not a translated string, and
    // OptionPopup::ShowLanguage writes it. It is centred where the other rows have their switch.
    popup->languageName = Kit::Label(
        language, "Name", "",
        UiRect::Center({ROW_WIDTH / 2 - ROW_INSET - SWITCH_HALF, 0}, {SWITCH_ROOM, ROW_HEIGHT}),
        Theme::BODY_SIZE, Theme::PRIMARY);
    popup->languageName->bold = true;
    popup->adsCheckMark = OptionRow(panel, *texts, top, {"AdsButton", "option.ads"},
                                    [popup] { popup->OnAdsButtonClick(); });
    // A row that opens a list rather than switching, so an arrow where the switches sit.
    GameObject* keys = Row(panel, *texts, top, {"KeysButton", "option.keys"},
                           [popup] { popup->OnKeysButtonClick(); });
    Kit::IconImage(
        keys, "Opens", Icon::ArrowRight,
        UiRect::Center({ROW_WIDTH / 2 - ROW_INSET - SWITCH_HALF, 0}, {OPENS_ICON, OPENS_ICON}),
        Theme::INK_SOFT);

    engine::Button* exit =
        Kit::Button(panel, "ExitButton", "", UiRect::Bottom(0, CLOSE_BOTTOM, CLOSE_SIZE),
                    [popup] { popup->OnExitButtonClick(); });
    texts->Add(Kit::CaptionOf(exit), "option.exit");
    // `top` includes a gap after the last row, taken off again here. Seven plain and two noted
    // rows bring it from 96 to 706, so the panel becomes 706 - 6 + 20 + 28 plus the button's
    // height.
    panel->transform().sizeDelta.y = top - ROW_GAP + CLOSE_GAP + CLOSE_SIZE.y + CLOSE_BOTTOM;
    // A sibling after the options, so it draws over them.
    popup->keysPopup = KeysPopup::Build(parent);
    return popup;
}

BackgroundSelectPopup* BuildBackgroundSelectPopup(GameObject* parent) {
    // Known beforehand, unlike in the options popup, because there is a single line of thumbnails.
    const float height = ROWS_TOP + THUMBNAIL_SIZE.y + CLOSE_GAP + CLOSE_SIZE.y + CLOSE_BOTTOM;
    Kit::PopupParts parts =
        Kit::PopupShell(parent, BackgroundSelectPopup::POPUP_ID, {PANEL_WIDTH, height}, "");
    auto* popup = parts.root->AddComponent<BackgroundSelectPopup>();
    popup->popupID = BackgroundSelectPopup::POPUP_ID;
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "background.title");

    for (int index = 0; index < BACKGROUND_COUNT; ++index) {
        // Spreads the thumbnails evenly around the centre: with a step of 132 + 18 they land at
        // -150, 0 and 150.
        const float x =
            (index - (BACKGROUND_COUNT - 1) / 2.0f) * (THUMBNAIL_SIZE.x + THUMBNAIL_GAP);
        GameObject* button =
            Kit::Panel(parts.panel, "BackgroundButton" + std::to_string(index),
                       UiRect::Top(x, ROWS_TOP, THUMBNAIL_SIZE), Theme::PANEL_INSET);
        // `index` is captured by value, so each button keeps its own number after the loop has
        // moved on.
        Pressable(button, [popup, index] { popup->OnBackgroundButtonClick(index); });

        auto* picture = Kit::Rect(button, "Picture", UiRect::Fill(THUMBNAIL_FRAME))
                            ->AddComponent<engine::Image>();
        // The picture lies over the button and must not take the press meant for it.
        picture->raycastTarget = false;
        // The frame comes off both sides, leaving 120 by 223 for the picture.
        const Vector2 inside = THUMBNAIL_SIZE - Vector2{2, 2} * THUMBNAIL_FRAME;
        // Fitted only when a light picture was found; otherwise the image stays as it was created.
        if (FollowDarkMode(*picture, BackgroundChangeCallback::PicturePath(index, false),
                           BackgroundChangeCallback::PicturePath(index, true)))
            BackgroundChangeCallback::Cover(*picture, inside);
        // A child of the picture, so it is drawn over it and keeps to the same frame.
        auto* bottom = Kit::Rect(picture->gameObject(), "Bottom", AlongBottom())
                           ->AddComponent<engine::Image>();
        bottom->raycastTarget = false;
        if (FollowDarkMode(*bottom, BottomBackgroundChangeCallback::BottomPicturePath(index, false),
                           BottomBackgroundChangeCallback::BottomPicturePath(index, true)))
            BottomBackgroundChangeCallback::FitAlongBottom(*bottom, inside);
        // Pushed in index order, so a button's place in the list equals its background number.
        popup->buttons.push_back(&button->transform());
    }

    UiRect corner;
    corner.anchorMin = corner.anchorMax = {1, 1};
    // From the top right corner, 22 - 4 = 18 inwards: with a centred pivot the badge of 44 sticks
    // out by 4 on both sides.
    corner.position = {-MARK_SIDE / 2 + 4, -MARK_SIDE / 2 + 4};
    corner.size = {MARK_SIDE, MARK_SIDE};
    // Starts on background 0, so at least one button must exist by now.
    GameObject* mark = Kit::Rect(popup->buttons[0]->gameObject(), "SelectMark", corner);
    auto* badge = mark->AddComponent<engine::Image>();
    badge->sprite = KitSprites::RoundButton(KitSprites::Face::Normal);
    badge->preserveAspect = true;
    badge->raycastTarget = false;
    Kit::FollowDarkMode(*badge, Theme::PRIMARY);
    Kit::IconImage(mark, "Check", Icon::Check, UiRect::Center({0, 1}, {26, 26}), Theme::ON_PRIMARY);
    popup->selectMark = &mark->transform();

    engine::Button* back = Kit::Button(
        parts.panel, "BackButton", "", UiRect::Bottom(0, CLOSE_BOTTOM, CLOSE_SIZE),
        [popup] { popup->OnBackButtonClick(); }, Kit::ButtonStyle::Secondary);
    texts->Add(Kit::CaptionOf(back), "background.back");
    return popup;
}

GameObject* BuildBackground(GameObject* parent) {
    GameObject* root = Kit::Backdrop(parent, "Background")->gameObject();

    // Picture first, then bottom, so the bottom picture draws over it. No sprite is set here; the
    // callback components added to the images see to the pictures.
    auto* picture = Kit::Rect(root, "Picture", UiRect::Fill())->AddComponent<engine::Image>();
    picture->raycastTarget = false;
    picture->gameObject()->AddComponent<BackgroundChangeCallback>();

    auto* bottom = Kit::Rect(root, "Bottom", AlongBottom())->AddComponent<engine::Image>();
    bottom->raycastTarget = false;
    bottom->gameObject()->AddComponent<BottomBackgroundChangeCallback>();
    return root;
}

}  // namespace Quillfen::Palomir
