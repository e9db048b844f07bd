/*
 * Advances the engine's clock and exposes it through static accessors. Each accessor looks up the
 * current engine's clock anew, so nothing here outlives an engine.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void FrameClock::Advance(double realSeconds) {
    // A long stall (a debugger, a dragged window) must not make the game leap ahead.
    constexpr double MAX_FRAME = 1.0 / 3.0;
    // After a 2 s stall at scale 1, realtime gains 2 s but time and unscaledTime gain a third of a
    // second.
    const double step = std::clamp(realSeconds, 0.0, MAX_FRAME);
    realtime += realSeconds;
    unscaledTime += step;
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    time += step * timeScale;
    ++frameCount;
}

void FrameClock::Skip(double realSeconds) {
    if (realSeconds <= 0)
        return;
    realtime += realSeconds;
    unscaledTime += realSeconds;
    // Not capped as in Advance: 10 idle seconds at scale 0.5 add 5 to time.
    time += realSeconds * timeScale;
}

namespace {
FrameClock& Clock() {
    return Engine::Current().clock;
}
}  // namespace

double Time::time() {
    return Clock().time;
}
float Time::deltaTime() {
    return Clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
double Time::unscaledTime() {
    return Clock().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Clock().realtime;
}
int64_t Time::frameCount() {
    return Clock().frameCount;
}
float Time::timeScale() {
    return Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which holds game time still. The deltaTime already computed keeps
    // its value until the next Advance.
    Clock().timeScale = std::max(0.0f, scale);
}

}  // namespace engine
