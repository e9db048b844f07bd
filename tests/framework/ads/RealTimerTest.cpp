#include "framework/ads/RealTimer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

TEST(RealTimerTest, CountsRealSecondsFromItsMakingWhateverTheTimeScale) {
    engine::Engine engine;
    engine.Frame(2, nullptr);
    const Quillfen::RealTimer timer;
    EXPECT_FLOAT_EQ(2, timer.startTime);
    EXPECT_FLOAT_EQ(0, timer.GetElapsedTime());

    // Paused game time, and a long stall that game time would cut short.
    engine::Time::SetTimeScale(0);
    engine.Frame(0.25, nullptr);
    engine.Frame(10, nullptr);
    EXPECT_FLOAT_EQ(10.25f, timer.GetElapsedTime());
    EXPECT_FLOAT_EQ(2, timer.startTime);
}

}  // namespace
