// The frame clock of the running engine: scaled game time, the last frame's duration, real time
// since start and the frame count.
#pragma once

#include <cstdint>

namespace engine {

struct FrameClock {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // unscaled seconds since start
    double realtime = 0;      // real seconds since start
    float deltaTime = 0;      // scaled duration of the last frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;

    // Moves the clock on by one frame that took `realSeconds`.
    void Advance(double realSeconds);
    // Real time that passed without frames while nothing was due: every clock moves on as if
    // frames had run that changed nothing, and the last frame's duration and the count stay.
    void Skip(double realSeconds);
};

class Time {
public:
    static double time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
