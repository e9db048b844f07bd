// A key with the modifiers that go with it (Ctrl+Z, Shift+H, or a plain Z). It matches only with
// exactly its modifiers held, so Ctrl+Shift+Z is never taken for Ctrl+Z.
#pragma once

#include "engine/Input.h"

namespace Quillfen::Palomir {

struct KeyChord {
    engine::KeyCode key = engine::KeyCode::None;
    bool control = false;
    bool shift = false;

    // Whether the key went down this frame with exactly these modifiers held.
    bool Pressed(const engine::Input& input) const;
};

}  // namespace Quillfen::Palomir
