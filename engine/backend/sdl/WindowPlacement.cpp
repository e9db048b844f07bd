/*
 * Writes the window's placement to the preference store, reads it back and decides which parts may
 * be used. Load leaves missing keys empty, and Check judges the full-screen flag, then the size,
 * then the position, returning what has passed when a size or position fails. Missing parts pass
 * in silence, while incomplete or unusable ones are logged.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace engine {

namespace {

std::optional<int> Read(const char* key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    // The key exists, so the fallback can only stand for a value that is not an int.
    return PlayerPrefs::GetInt(key, INT_MIN);
}

std::string Describe(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "nothing";
}

bool FitsOn(Vector2Int size, const RectInt& display) {
    // Only sizes are compared, so a window exactly as large as the display fits.
    return size.x <= display.width && size.y <= display.height;
}

// Sums in 64 bits: stored values may be anything, and x + width must not overflow.
bool ReachableOn(Vector2Int position, Vector2Int size, const RectInt& display) {
    const int64_t left = std::max<int64_t>(position.x, display.x);
    const int64_t right =
        std::min<int64_t>(int64_t{position.x} + size.x, int64_t{display.x} + display.width);
    // On a display from x 0 to 1920, a window 800 wide at x 1856 shows 64 columns and passes; at
    // 1857 it shows 63 and fails. A window narrower than MIN_VISIBLE must lie wholly within the
    // display's width.
    const int64_t need = std::min(size.x, WindowPlacement::MIN_VISIBLE);
    return right - left >= need && position.y >= display.y &&
           int64_t{position.y} + std::min(size.y, WindowPlacement::MIN_VISIBLE) <=
               int64_t{display.y} + display.height;
}

}  // namespace

WindowPlacement::Stored WindowPlacement::Load() {
    return {Read(WIDTH_KEY), Read(HEIGHT_KEY), Read(X_KEY), Read(Y_KEY), Read(FULLSCREEN_KEY)};
}

void WindowPlacement::Save(RectInt frame, bool fullscreen) {
    // All keys are written together, so the next Check finds neither size nor position half
    // stored.
    PlayerPrefs::SetInt(WIDTH_KEY, frame.width);
    PlayerPrefs::SetInt(HEIGHT_KEY, frame.height);
    PlayerPrefs::SetInt(X_KEY, frame.x);
    PlayerPrefs::SetInt(Y_KEY, frame.y);
    PlayerPrefs::SetInt(FULLSCREEN_KEY, fullscreen ? 1 : 0);
}

WindowPlacement::Restored WindowPlacement::Check(const Stored& stored,
                                                 std::span<const RectInt> displays,
                                                 Vector2Int minSize) {
    Restored restored;
    // An empty optional equals neither number, so a missing flag passes both branches without a
    // warning and stays false.
    if (stored.fullscreen == 0 || stored.fullscreen == 1) {
        restored.fullscreen = stored.fullscreen == 1;
    } else if (stored.fullscreen) {
        Log::Warning("WindowPlacement: ignoring the stored full-screen setting " +
                     Describe(stored.fullscreen) + ", which is neither 0 nor 1");
    }

    if (!stored.width && !stored.height)
        return restored;
    const std::string sizeText = Describe(stored.width) + " x " + Describe(stored.height);
    if (!stored.width || !stored.height) {
        Log::Warning("WindowPlacement: ignoring the stored window size " + sizeText +
                     ", which is incomplete");
        return restored;
    }
    const Vector2Int size{*stored.width, *stored.height};
    // With no displays none_of is true, so the size is refused.
    if (size.x < minSize.x || size.y < minSize.y ||
        std::none_of(displays.begin(), displays.end(),
                     [size](const RectInt& d) { return FitsOn(size, d); })) {
        Log::Warning("WindowPlacement: ignoring the stored window size " + sizeText +
                     ", which is below " + std::to_string(minSize.x) + " x " +
                     std::to_string(minSize.y) + " or fits on no display");
        return restored;
    }
    // Set before the position is judged, so a bad position does not cost the size.
    restored.size = size;

    if (!stored.x && !stored.y)
        return restored;
    const std::string positionText = Describe(stored.x) + ", " + Describe(stored.y);
    if (!stored.x || !stored.y) {
        Log::Warning("WindowPlacement: ignoring the stored window position " + positionText +
                     ", which is incomplete");
        return restored;
    }
    const Vector2Int position{*stored.x, *stored.y};
    // One display must show enough by itself: 40 columns on each of two neighbours do not add up.
    if (std::none_of(displays.begin(), displays.end(),
                     [&](const RectInt& d) { return ReachableOn(position, size, d); })) {
        Log::Warning("WindowPlacement: ignoring the stored window position " + positionText +
                     ", which would put the window off every display");
        return restored;
    }
    restored.position = position;
    return restored;
}

}  // namespace engine
