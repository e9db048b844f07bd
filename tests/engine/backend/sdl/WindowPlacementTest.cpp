/*
 * Checks how a remembered window placement turns back into a size, a position and a full-screen
 * flag. A table feeds stored values to Check, with two displays and a smallest size, and compares
 * both the result and the number of warnings. The last two tests go through PlayerPrefs instead:
 * one saves a placement and loads it again, the other loads where keys are missing or hold a
 * string. Load passes an unusable value on as a number, and the table shows Check refusing it.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using Stored = WindowPlacement::Stored;
using Restored = WindowPlacement::Restored;

// The limit is inclusive: a window of exactly 180 x 320 is accepted.
constexpr Vector2Int MIN{180, 320};
// A 1920 x 1080 display with a task bar, and a 1280 x 1024 one to its right.
const std::vector<RectInt> DISPLAYS{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

TEST(WindowPlacement, ChecksStoredValuesAgainstTheDisplays) {
    // Converts to an empty optional of whichever type a column needs, so one name serves stored
    // numbers and expected vectors.
    const std::nullopt_t none = std::nullopt;
    const std::optional<Vector2Int> S{{540, 960}};
    struct Case {
        const char* name;
        // Filled in the order width, height, x, y, full-screen flag.
        Stored stored;
        // An accepted size may stand beside an empty position, but a position is never expected
        // without a size.
        std::optional<Vector2Int> size, position;
        bool fullscreen;
        int warnings;
    };
    // Heights are measured against the taller display, so 1040 passes and 1100 fails. A window may
    // hang over the left edge if enough of it shows: at x = -476 a 540 wide one keeps 64 pixels
    // and passes, at -500 it keeps 40 and fails. y runs downwards, so -10 puts the top edge off
    // the screen. With x at INT_MAX, adding the width would not fit an int.
    const Case cases[] = {
        {"nothing stored", {}, none, none, false, 0},
        {"a window on the first display", {540, 960, 100, 40, 0}, S, {{100, 40}}, false, 0},
        {"on the second display", {540, 960, 2000, 30, 0}, S, {{2000, 30}}, false, 0},
        {"across both displays", {540, 960, 1700, 30, 0}, S, {{1700, 30}}, false, 0},
        {"full screen", {540, 960, 100, 40, 1}, S, {{100, 40}}, true, 0},
        {"a size without a position is centred", {540, 960, none, none, none}, S, none, false, 0},
        {"the smallest window", {180, 320, 0, 0, 0}, {{180, 320}}, {{0, 0}}, false, 0},
        {"as tall as the taller display", {600, 1040, 0, 0, 0}, {{600, 1040}}, {{0, 0}}, false, 0},
        {"too small", {100, 100, 10, 10, 0}, none, none, false, 1},
        {"zero", {0, 0, 10, 10, 0}, none, none, false, 1},
        {"negative", {-540, 960, 10, 10, 0}, none, none, false, 1},
        {"higher than any display", {540, 1100, 10, 10, 0}, none, none, false, 1},
        {"absurd", {INT_MAX, INT_MAX, 0, 0, 0}, none, none, false, 1},
        {"half a size", {540, none, 10, 10, 0}, none, none, false, 1},
        // The position is checked with the size; without an accepted size it means nothing.
        {"a position without a size", {none, none, 10, 10, 0}, none, none, false, 0},
        {"left of every display", {540, 960, -600, 40, 0}, S, none, false, 1},
        {"only a sliver left on screen", {540, 960, -500, 40, 0}, S, none, false, 1},
        {"enough left on screen to take", {540, 960, -476, 40, 0}, S, {{-476, 40}}, false, 0},
        {"right of every display", {540, 960, 3200, 40, 0}, S, none, false, 1},
        {"title bar above the display", {540, 960, 100, -10, 0}, S, none, false, 1},
        {"top edge at the bottom of the display", {540, 960, 100, 1000, 0}, S, none, false, 1},
        {"below every display", {540, 960, 100, 2000, 0}, S, none, false, 1},
        {"far away, no overflow", {540, 960, INT_MAX, INT_MAX, 0}, S, none, false, 1},
        {"far away the other way", {540, 960, INT_MIN, INT_MIN, 0}, S, none, false, 1},
        {"half a position", {540, 960, 100, none, 0}, S, none, false, 1},
        {"a full-screen flag that is neither 0 nor 1",
         {540, 960, 100, 40, 7},
         S,
         {{100, 40}},
         false,
         1},
        {"full screen alone", {none, none, none, none, 1}, none, none, true, 0},
        // What a key holding a string loads as.
        {"a string", {INT_MIN, 960, 100, 40, INT_MIN}, none, none, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the warnings of one are not counted in the next.
        LogCapture log;
        const Restored restored = WindowPlacement::Check(c.stored, DISPLAYS, MIN);
        EXPECT_EQ(restored.size, c.size);
        EXPECT_EQ(restored.position, c.position);
        EXPECT_EQ(restored.fullscreen, c.fullscreen);
        // A refused size costs one warning and its position none, since that is no longer looked
        // at. The string case therefore gives two: one for the size, one for the flag.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }
}

TEST(WindowPlacement, WithoutDisplaysNoSizeCanBeTrusted) {
    LogCapture log;
    // The flag does not depend on the displays, so it survives while size and position are
    // dropped.
    const Restored restored = WindowPlacement::Check({540, 960, 100, 40, 1}, {}, MIN);
    EXPECT_FALSE(restored.size.has_value());
    EXPECT_FALSE(restored.position.has_value());
    EXPECT_TRUE(restored.fullscreen);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(WindowPlacement, SavedPlacementLoadsBack) {
    testing_support::TempDataFolder data;
    // The rectangle starts with x and y, unlike Stored, which starts with the size. The negative x
    // must come back as it is, since a window may begin left of a display.
    WindowPlacement::Save({-20, 35, 600, 900}, true);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    const Stored stored = WindowPlacement::Load();
    EXPECT_EQ(stored.width, 600);
    EXPECT_EQ(stored.height, 900);
    EXPECT_EQ(stored.x, -20);
    EXPECT_EQ(stored.y, 35);
    EXPECT_EQ(stored.fullscreen, 1);
}

TEST(WindowPlacement, MissingKeysLoadEmptyAndStringsLoadAsNoValidValue) {
    testing_support::TempDataFolder data;
    PlayerPrefs::SetString(WindowPlacement::WIDTH_KEY, "wide");
    const Stored stored = WindowPlacement::Load();
    // A key that holds a string differs from a missing one: it gives a number that Check refuses
    // with a warning, while an empty value can pass silently.
    EXPECT_EQ(stored.width, INT_MIN);
    EXPECT_FALSE(stored.height.has_value());
    EXPECT_FALSE(stored.x.has_value());
    EXPECT_FALSE(stored.fullscreen.has_value());
}

}  // namespace
}  // namespace engine
