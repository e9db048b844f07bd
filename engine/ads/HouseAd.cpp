/*
 * Holds a fixed table of four ads, each with its own texts and panel colour, and hands the whole
 * table out as a read-only span.
 */
#include "engine/ads/HouseAd.h"

#include <array>

namespace engine {

namespace {

// Shared by all four entries, so each panel colour has to be dark enough for white text.
constexpr Color INK{1, 1, 1, 1};

constexpr std::array<HouseAd, 4> ADS{{
    {"masterpiece_hall",
     "Try the masterpiece hall!",
     "Big pictures cut into tiles. Solve them all to reveal the whole painting.",
     {0.70f, 0.32f, 0.12f, 1},
     INK},
    {"twenty_by_twenty",
     "Up for twenty by twenty?",
     "The fourth floor waits with the largest boards. Can you clear one without a hint?",
     {0.10f, 0.44f, 0.48f, 1},
     INK},
    {"free_mode",
     "Play at your own pace",
     "Turn off life mode in the options: erase, undo and take all the time you like.",
     {0.45f, 0.30f, 0.62f, 1},
     INK},
    {"dark_mode",
     "Puzzles after dark",
     "Dark mode is easy on the eyes at night. Switch it on in the options.",
     {0.16f, 0.20f, 0.34f, 1},
     INK},
}};

}  // namespace

// The span borrows the table without copying. The table has static storage, so the span stays
// valid while the program runs.
std::span<const HouseAd> HouseAd::All() {
    return ADS;
}

}  // namespace engine
