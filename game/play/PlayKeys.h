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
    // Read by the application and its host rather than by PlayKeyboard; the keys list names
    // them so a desktop player finds every key in one place.
    static constexpr KeyChord BACK{engine::KeyCode::Escape};
    static constexpr KeyChord FULL_SCREEN{engine::KeyCode::F11};
    static constexpr KeyChord ENGLISH{engine::KeyCode::Alpha1};
    static constexpr KeyChord KOREAN{engine::KeyCode::Alpha2};

    // One line of the keys list, below the direction keys: up to two chords (alternatives, or
    // with `joined` two keys for the two things the text names in order, "English / 한국어") and
    // the string key of what they do. `name` names the line's object.
    struct Line {
        const char* name;
        KeyChord chords[2];
        const char* textKey;
        bool joined;
    };
    static constexpr Line LINES[] = {
        {"Fill", {{O_MARK}}, "keys.fill", false},
        {"Cross", {{X_MARK}}, "keys.cross", false},
        {"Undo", {UNDO}, "play.undo", false},
        {"Redo", {REDO, REDO_ALTERNATIVE}, "play.redo", false},
        {"Hint", {HINT}, "play.hint", false},
        {"Back", {BACK}, "keys.back", false},
        {"FullScreen", {FULL_SCREEN}, "keys.fullScreen", false},
        {"Language", {ENGLISH, KOREAN}, "keys.language", true},
    };
};

}  // namespace Quillfen::Palomir
