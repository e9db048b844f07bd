// A running engine for tween tests, advanced a whole frame of 1/60 s at a time, as the game runs.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class TweenFixture : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }
    // A linear tween of `value` to `end`, the plainest way to read off timing.
    static TweenPtr Linear(float& value, float end, float duration) {
        float* v = &value;
        auto tween = Tween::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    Engine engine;
};

}  // namespace engine
