#include "game/options/KeysPopup.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/sound/SoundMgr.h"
#include "game/options/LocalizedTexts.h"
#include "game/play/PlayKeys.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"
#include "game/ui/SlicedImage.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;

constexpr float PANEL_WIDTH = 552;
constexpr float LIST_TOP = 86;
constexpr float LIST_WIDTH = 516;
constexpr float LIST_PADDING = 16;
constexpr float KEYS_WIDTH = 270;
constexpr float COLUMN_GAP = 12;
constexpr float ACTION_WIDTH = LIST_WIDTH - 2 * LIST_PADDING - KEYS_WIDTH - COLUMN_GAP;
constexpr float LINE_GAP = 6;

constexpr float CAP_HEIGHT = 28;
constexpr float CAP_MIN_WIDTH = 32;
constexpr float CAP_PADDING = 9;
constexpr float CAP_TEXT_SIZE = 17;
constexpr float CAP_CORNER = 6;
// The "+" of a chord and the "/" between two keys.
constexpr float JOINER_WIDTH = 18;
constexpr float STACK_GAP = 4;

// The direction keys as three little pads: up above, left, down and right below.
constexpr float PAD_CAP = 26;
constexpr float PAD_GAP = 2;
constexpr float PAD_HEIGHT = 2 * PAD_CAP + PAD_GAP;
constexpr float PAD_TEXT_SIZE = 16;
constexpr float CLUSTER_GAP = 12;
// Where each direction of the pad's order (left, right, down, up) sits in a pad, in caps.
constexpr Vector2 PAD_SLOT[PlayKeys::DIRECTION_COUNT] = {{0, 1}, {2, 1}, {1, 1}, {1, 0}};

// Wide enough for "Right drag" in every language.
constexpr float DRAG_CAP_WIDTH = 170;

constexpr float ACTION_SIZE = 20;
constexpr float ACTION_MIN_SIZE = 15;
constexpr float NOTE_GAP = 10;
constexpr float NOTE_HEIGHT = 52;
constexpr Vector2 CLOSE_SIZE{260, Theme::BUTTON_HEIGHT};
constexpr float CLOSE_GAP = 16;
constexpr float CLOSE_BOTTOM = 28;

// A rectangle hung from its parent's top-left corner.
UiRect TopLeft(float left, float top, Vector2 size) {
    UiRect place;
    place.anchorMin = place.anchorMax = place.pivot = {0, 1};
    place.position = {left, -top};
    place.size = size;
    return place;
}

struct Arrow {
    Icon icon;
    const char* name;
};

std::optional<Arrow> ArrowOf(KeyCode key) {
    switch (key) {
        case KeyCode::LeftArrow:
            return Arrow{Icon::ArrowLeft, "LeftArrow"};
        case KeyCode::RightArrow:
            return Arrow{Icon::ArrowRight, "RightArrow"};
        case KeyCode::UpArrow:
            return Arrow{Icon::ArrowUp, "UpArrow"};
        case KeyCode::DownArrow:
            return Arrow{Icon::ArrowDown, "DownArrow"};
        default:
            return std::nullopt;
    }
}

// The name printed on a key, as keyboards print it.
std::string CapText(KeyCode key) {
    const auto in = [key](KeyCode first, KeyCode last) { return key >= first && key <= last; };
    const auto from = [key](KeyCode first) {
        return static_cast<int>(key) - static_cast<int>(first);
    };
    if (in(KeyCode::A, KeyCode::Z))
        return std::string(1, static_cast<char>('A' + from(KeyCode::A)));
    if (in(KeyCode::Alpha0, KeyCode::Alpha9))
        return std::string(1, static_cast<char>('0' + from(KeyCode::Alpha0)));
    if (in(KeyCode::F1, KeyCode::F12))
        return "F" + std::to_string(from(KeyCode::F1) + 1);
    switch (key) {
        case KeyCode::Escape:
            return "Esc";
        case KeyCode::Return:
            return "Enter";
        case KeyCode::Space:
            return "Space";
        case KeyCode::Backspace:
            return "Backspace";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Delete:
            return "Delete";
        case KeyCode::LeftShift:
        case KeyCode::RightShift:
            return "Shift";
        case KeyCode::LeftControl:
        case KeyCode::RightControl:
            return "Ctrl";
        case KeyCode::LeftAlt:
        case KeyCode::RightAlt:
            return "Alt";
        default:
            return "";
    }
}

// A raised key face, its top-left corner at (left, top) of the parent.
GameObject* CapFace(GameObject* parent, std::string name, float left, float top, Vector2 size) {
    GameObject* cap = Kit::Rect(parent, std::move(name), TopLeft(left, top, size));
    auto* face = cap->AddComponent<SlicedImage>();
    face->sprite = KitSprites::Button(KitSprites::Face::Normal);
    face->spriteBorder = KitSprites::SPRITE_BORDER;
    face->border = CAP_CORNER * KitSprites::SPRITE_BORDER / KitSprites::BUTTON_RADIUS;
    face->raycastTarget = false;
    Kit::FollowDarkMode(*face, Theme::SECONDARY);
    return cap;
}

// The lip takes the bottom of the face, so what a cap shows sits a little higher.
constexpr float CAP_LIFT = 2;

engine::Text* CapLabel(GameObject* cap, std::string text, float size) {
    // Shorter by the lip and sitting on it: the name's centre rises while its box stays inside the
    // face.
    UiRect place = UiRect::Fill();
    place.size.y = -2 * CAP_LIFT;
    place.position = {0, CAP_LIFT};
    engine::Text* label =
        Kit::Label(cap, "Label", std::move(text), place, size, Theme::ON_SECONDARY);
    label->bold = true;
    label->wrap = false;
    return label;
}

// A pad's caps are all one size; a chord's caps widen to their names.
enum class CapWidth { Fixed, FitName };

// A cap of `size` for `key`, named after it: the arrow keys show the pad's arrows, the others
// their names. Returns its right edge.
float KeyCap(GameObject* parent, KeyCode key, float left, float top, Vector2 size, float textSize,
             CapWidth width) {
    if (const std::optional<Arrow> arrow = ArrowOf(key)) {
        GameObject* cap = CapFace(parent, arrow->name, left, top, size);
        const float side = std::min(size.x, size.y) * Theme::ICON_SHARE;
        Kit::IconImage(cap, "Icon", arrow->icon, UiRect::Center({0, CAP_LIFT}, {side, side}),
                       Theme::ON_SECONDARY);
        return left + size.x;
    }
    const std::string text = CapText(key);
    GameObject* cap = CapFace(parent, text, left, top, size);
    engine::Text* label = CapLabel(cap, text, textSize);
    if (width == CapWidth::FitName)
        cap->transform().sizeDelta.x = std::max(size.x, label->preferredWidth() + 2 * CAP_PADDING);
    return left + cap->transform().sizeDelta.x;
}

float Joiner(GameObject* parent, const char* mark, float left, float top) {
    Kit::Label(parent, "Join", mark, TopLeft(left, top, {JOINER_WIDTH, CAP_HEIGHT}), CAP_TEXT_SIZE,
               Theme::INK_SOFT);
    return left + JOINER_WIDTH;
}

// The caps of one chord, modifiers first, from `left`; returns the right edge.
float ChordCaps(GameObject* keys, const KeyChord& chord, float left, float top) {
    const auto cap = [&](KeyCode key) {
        left = KeyCap(keys, key, left, top, {CAP_MIN_WIDTH, CAP_HEIGHT}, CAP_TEXT_SIZE,
                      CapWidth::FitName);
    };
    if (chord.control) {
        cap(KeyCode::LeftControl);
        left = Joiner(keys, "+", left, top);
    }
    if (chord.shift) {
        cap(KeyCode::LeftShift);
        left = Joiner(keys, "+", left, top);
    }
    cap(chord.key);
    return left;
}

// One line of the list at `top`: the caps' column "Keys", for the caller to fill, and the
// action's text beside it.
struct LineParts {
    GameObject* line;
    GameObject* keys;
};
LineParts Line(GameObject* list, LocalizedTexts& texts, std::string name, const char* textKey,
               float top, float height) {
    GameObject* line = Kit::Rect(
        list, std::move(name), TopLeft(LIST_PADDING, top, {LIST_WIDTH - 2 * LIST_PADDING, height}));
    GameObject* keys = Kit::Rect(line, "Keys", TopLeft(0, 0, {KEYS_WIDTH, height}));
    engine::Text* action =
        Kit::Label(line, "Action", "", TopLeft(KEYS_WIDTH + COLUMN_GAP, 0, {ACTION_WIDTH, height}),
                   ACTION_SIZE, Theme::INK, engine::TextAlignment::MiddleLeft);
    action->bestFit = true;
    action->minFontSize = ACTION_MIN_SIZE;
    action->maxFontSize = ACTION_SIZE;
    texts.Add(action, textKey);
    return {line, keys};
}

float MoveLine(GameObject* list, LocalizedTexts& texts, float top) {
    LineParts parts = Line(list, texts, "Move", "keys.move", top, PAD_HEIGHT);
    for (int set = 0; set < PlayKeys::KEYS_PER_DIRECTION; ++set) {
        const float padLeft = set * (3 * PAD_CAP + 2 * PAD_GAP + CLUSTER_GAP);
        GameObject* pad = Kit::Rect(parts.keys, "Pad" + std::to_string(set),
                                    TopLeft(padLeft, 0, {3 * PAD_CAP + 2 * PAD_GAP, PAD_HEIGHT}));
        for (int direction = 0; direction < PlayKeys::DIRECTION_COUNT; ++direction) {
            const Vector2 slot = PAD_SLOT[direction];
            KeyCap(pad, PlayKeys::DIRECTIONS[direction][set], slot.x * (PAD_CAP + PAD_GAP),
                   slot.y * (PAD_CAP + PAD_GAP), {PAD_CAP, PAD_CAP}, PAD_TEXT_SIZE,
                   CapWidth::Fixed);
        }
    }
    return top + PAD_HEIGHT;
}

float KeysLine(GameObject* list, LocalizedTexts& texts, const PlayKeys::Line& info, float top) {
    const bool second = info.chords[1].key != KeyCode::None;
    // Alternatives stack, one chord to a row; joined keys share a row.
    const bool stacked = second && !info.joined;
    const float height = stacked ? 2 * CAP_HEIGHT + STACK_GAP : CAP_HEIGHT;
    LineParts parts = Line(list, texts, info.name, info.textKey, top, height);
    float left = ChordCaps(parts.keys, info.chords[0], 0, 0);
    if (stacked) {
        ChordCaps(parts.keys, info.chords[1], 0, CAP_HEIGHT + STACK_GAP);
    } else if (second) {
        left = Joiner(parts.keys, "/", left, 0);
        left = ChordCaps(parts.keys, info.chords[1], left, 0);
    }
    if (info.arrows) {
        left = Joiner(parts.keys, "/", left, 0);
        for (int direction = 0; direction < PlayKeys::DIRECTION_COUNT; ++direction) {
            left = KeyCap(parts.keys, PlayKeys::DIRECTIONS[direction][0], left, 0,
                          {CAP_MIN_WIDTH, CAP_HEIGHT}, CAP_TEXT_SIZE, CapWidth::Fixed);
        }
    }
    return top + height;
}

// A mouse's drag is no key, so its cap carries words and follows the language.
float DragLine(GameObject* list, LocalizedTexts& texts, float top, std::string name,
               const char* textKey, std::string capName, const char* capKey) {
    LineParts parts = Line(list, texts, std::move(name), textKey, top, CAP_HEIGHT);
    GameObject* cap = CapFace(parts.keys, std::move(capName), 0, 0, {DRAG_CAP_WIDTH, CAP_HEIGHT});
    texts.Add(CapLabel(cap, "", CAP_TEXT_SIZE), capKey);
    return top + CAP_HEIGHT;
}

}  // namespace

void KeysPopup::OnCloseButtonClick() {
    Close();
    SoundMgr::Instance()->PlayButtonSound();
}

KeysPopup* KeysPopup::Build(GameObject* parent) {
    // The panel's height is known once the lines are in.
    Kit::PopupParts parts = Kit::PopupShell(parent, POPUP_ID, {PANEL_WIDTH, 0}, "");
    auto* popup = parts.root->AddComponent<KeysPopup>();
    popup->popupID = POPUP_ID;
    popup->content = &parts.panel->transform();
    auto* texts = parts.root->AddComponent<LocalizedTexts>();
    texts->Add(parts.title, "keys.title");

    GameObject* list = Kit::Panel(parts.panel, "List", UiRect::Top(0, LIST_TOP, {LIST_WIDTH, 0}),
                                  Theme::PANEL_INSET);
    float top = LIST_PADDING;
    top = MoveLine(list, *texts, top) + LINE_GAP;
    for (const PlayKeys::Line& line : PlayKeys::LINES)
        top = KeysLine(list, *texts, line, top) + LINE_GAP;
    top =
        DragLine(list, *texts, top, "OtherMark", "keys.otherMark", "RightDrag", "keys.rightDrag") +
        LINE_GAP;
    // A drag that starts on a marked cell clears instead of marking; there is no eraser button.
    top = DragLine(list, *texts, top, "Clear", "keys.clear", "ClearDrag", "keys.clearDrag") +
          LIST_PADDING;
    list->transform().sizeDelta.y = top;

    const float noteTop = LIST_TOP + top + NOTE_GAP;
    engine::Text* note =
        Kit::Label(parts.panel, "Note", "", UiRect::Top(0, noteTop, {LIST_WIDTH, NOTE_HEIGHT}),
                   Theme::SMALL_SIZE, Theme::INK_SOFT);
    note->bestFit = true;
    note->minFontSize = ACTION_MIN_SIZE;
    note->maxFontSize = Theme::SMALL_SIZE;
    texts->Add(note, "keys.note");

    engine::Button* close =
        Kit::Button(parts.panel, "CloseButton", "", UiRect::Bottom(0, CLOSE_BOTTOM, CLOSE_SIZE),
                    [popup] { popup->OnCloseButtonClick(); });
    texts->Add(close->gameObject()->FindInChildren("Label")->GetComponent<engine::Text>(),
               "keys.close");
    parts.panel->transform().sizeDelta.y =
        noteTop + NOTE_HEIGHT + CLOSE_GAP + CLOSE_SIZE.y + CLOSE_BOTTOM;
    return popup;
}

}  // namespace Quillfen::Palomir
