// The desktop keys of the game and the list that shows them to the player, kept together so the
// list cannot drift from what the keys do: PlayKeyboard reads its bindings from here, and the
// keys list in the options is built from LINES.
#pragma once

#include "engine/Input.h"
#include "game/play/KeyChord.h"

namespace Quillfen::Palomir {

class PlayKeys {
public:
    // In the pad's direction order (left, right, down, up): the arrows, WASD and hjkl.
    static constexpr int DIRECTION_COUNT = 4;
    static constexpr int KEYS_PER_DIRECTION = 3;
    static constexpr engine::KeyCode DIRECTIONS[DIRECTION_COUNT][KEYS_PER_DIRECTION] = {
        {engine::KeyCode::LeftArrow, engine::KeyCode::A, engine::KeyCode::H},
        {engine::KeyCode::RightArrow, engine::KeyCode::D, engine::KeyCode::L},
        {engine::KeyCode::DownArrow, engine::KeyCode::S, engine::KeyCode::J},
        {engine::KeyCode::UpArrow, engine::KeyCode::W, engine::KeyCode::K},
    };
    // Held like the pad's O and X buttons.
    static constexpr engine::KeyCode O_MARK = engine::KeyCode::Z;
    static constexpr engine::KeyCode X_MARK = engine::KeyCode::X;
    static constexpr KeyChord UNDO{engine::KeyCode::Z, true, false};
    static constexpr KeyChord REDO{engine::KeyCode::Y, true, false};
    static constexpr KeyChord REDO_ALTERNATIVE{engine::KeyCode::Z, true, true};
    // With Shift, because a plain h steps left.
    static constexpr KeyChord HINT{engine::KeyCode::H, false, true};
    // Read by the application, the engine and its host rather than by PlayKeyboard; the keys
    // list names them so a desktop player finds every key in one place.
    static constexpr KeyChord BACK{engine::KeyCode::Escape};
    static constexpr KeyChord FULL_SCREEN{engine::KeyCode::F11};
    static constexpr KeyChord ENGLISH{engine::KeyCode::Alpha1};
    static constexpr KeyChord KOREAN{engine::KeyCode::Alpha2};
    // The keyboard's focus in every screen and popup (engine::KeyboardFocus), and the desktop's
    // quit key (the window host).
    static constexpr KeyChord FOCUS{engine::KeyCode::Tab};
    static constexpr KeyChord PRESS{engine::KeyCode::Return};
    static constexpr KeyChord PRESS_ALTERNATIVE{engine::KeyCode::Space};
    static constexpr KeyChord QUIT{engine::KeyCode::Q, true, false};

    // One line of the keys list, below the direction keys: up to two chords and the string key
    // of what they do. Two chords stack, one to a row, unless `joined` puts them on one row with
    // "/" between (either key, or one key for each of two things the text names in order,
    // "English / 한국어"); `arrows` adds the four arrow keys after a "/". `name` names the
    // line's object.
    struct Line {
        const char* name;
        KeyChord chords[2];
        const char* textKey;
        bool joined;
        bool arrows;
    };
    static constexpr Line LINES[] = {
        {"Fill", {{O_MARK}}, "keys.fill", false, false},
        {"Cross", {{X_MARK}}, "keys.cross", false, false},
        {"Undo", {UNDO}, "play.undo", false, false},
        {"Redo", {REDO, REDO_ALTERNATIVE}, "play.redo", false, false},
        {"Hint", {HINT}, "play.hint", false, false},
        {"Back", {BACK}, "keys.back", false, false},
        {"FullScreen", {FULL_SCREEN}, "keys.fullScreen", false, false},
        {"Language", {ENGLISH, KOREAN}, "keys.language", true, false},
        {"Focus", {FOCUS}, "keys.focus", false, true},
        {"Press", {PRESS, PRESS_ALTERNATIVE}, "keys.press", true, false},
        {"Quit", {QUIT}, "keys.quit", false, false},
    };
};

}  // namespace Quillfen::Palomir
