// Where the window opens: the size and position it had when the game last closed, and whether
// it filled its display. Kept in the preference store, in the desktop's window coordinates (which
// are not drawable pixels on a high-density display).
//
// Check() is the door for what the store holds: a window never opens off every display, larger
// than any display or below the smallest useful size. A value that fails is ignored with a
// logged warning and the host's default takes its place, so a bad store only costs the placement.
#pragma once

#include <optional>
#include <span>

#include "engine/Math.h"

namespace engine {

class WindowPlacement {
public:
    static constexpr const char* WIDTH_KEY = "WindowWidth";
    static constexpr const char* HEIGHT_KEY = "WindowHeight";
    static constexpr const char* X_KEY = "WindowX";
    static constexpr const char* Y_KEY = "WindowY";
    static constexpr const char* FULLSCREEN_KEY = "WindowFullscreen";
    // How much of the window, across and down from its top edge, must lie on one display: enough
    // to see it and take it by its title bar.
    static constexpr int MIN_VISIBLE = 64;

    // The store's values as they are; a missing key is empty.
    struct Stored {
        std::optional<int> width, height, x, y, fullscreen;
    };

    // What is safe to use of them; an empty part takes the host's default.
    struct Restored {
        std::optional<Vector2Int> size;
        // The top left of the window's inside (below the title bar).
        std::optional<Vector2Int> position;
        bool fullscreen = false;
    };

    // A key holding a string reads as a value no check accepts.
    static Stored Load();
    // `frame` is the window's windowed placement, kept even while it fills the screen, so that
    // leaving full screen next time goes back to it.
    static void Save(RectInt frame, bool fullscreen);

    // `displays` are the usable bounds of the displays there are now, in window coordinates with
    // y down. A position is only kept with the size it was checked with.
    static Restored Check(const Stored& stored, std::span<const RectInt> displays,
                          Vector2Int minSize);
};

}  // namespace engine
