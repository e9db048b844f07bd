/*
 * Starts delayed callbacks through the static routine runner and counts how often they fire as the
 * engine is stepped in 0.1 s frames. The counts are read on both sides of the deadline, so a
 * callback that is early, late or repeated shows up. The routines live in the fixture's engine,
 * which is why nothing moves until Frames is called.
 */
#include "framework/utilities/RoutineHelper.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using engine::GameObject;
using Quillfen::RoutineHelper;

class RoutineHelperTest : public testing::Test {
protected:
    RoutineHelperTest() {
        engine.RegisterScene("Main", [](engine::Scene&) {});
        engine.RegisterScene("Play", [](engine::Scene&) {});
    }
    // Frames of 0.1 s, which the clock keeps exactly enough for these counts.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(0.1, nullptr);
    }
    engine::Engine engine;
};

TEST_F(RoutineHelperTest, RunAfterDelayCallsOnceTheGameTimeHasPassed) {
    int calls = 0;
    RoutineHelper::StartStaticRoutine(RoutineHelper::RunAfterDelay(1.7f, [&] { ++calls; }));
    // 1.6 s have passed here and 1.8 s after the next two frames, so the 1.7 s deadline is crossed
    // without resting on one exact frame.
    Frames(16);
    EXPECT_EQ(0, calls);
    Frames(2);
    EXPECT_EQ(1, calls);
    Frames(20);
    EXPECT_EQ(1, calls);
}

TEST_F(RoutineHelperTest, RunAfterDelayFollowsScaledTime) {
    int calls = 0;
    engine.clock.timeScale = 0.5f;
    RoutineHelper::StartStaticRoutine(RoutineHelper::RunAfterDelay(1, [&] { ++calls; }));
    // At half speed 15 frames make 0.75 s of game time and 21 make 1.05 s, on either side of the 1
    // s delay.
    Frames(15);
    EXPECT_EQ(0, calls);
    Frames(6);
    EXPECT_EQ(1, calls);
}

TEST_F(RoutineHelperTest, AStaticRoutineOutlivesItsCallerAndTheScene) {
    int calls = 0;
    GameObject* caller = GameObject::Create("caller");
    RoutineHelper::StartStaticRoutine(RoutineHelper::RunAfterDelay(0.5f, [&] { ++calls; }));
    // Both happen before the first frame, so the whole delay runs without the caller.
    GameObject::Destroy(caller);
    engine.LoadScene("Play");
    Frames(10);
    EXPECT_EQ(1, calls);
}

TEST_F(RoutineHelperTest, WithoutAnActionTheDelayJustEnds) {
    RoutineHelper::StartStaticRoutine(RoutineHelper::RunAfterDelay(0.2f, nullptr));
    Frames(5);
    EXPECT_EQ(0u, engine.routines.Count());
}

}  // namespace
