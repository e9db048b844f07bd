/*
 * Checks how long the engine says a host may sleep before the next frame: 0 for at once, a number
 * of real seconds for a deadline, or NO_FRAME_DUE. Most tests run a few frames to let the engine
 * settle, then start work such as a tween, a routine or held input and read NextFrameDue. Time
 * advances only through the frames and skips a test makes, so the expected values follow from
 * frame counts. The last two tests cover the clock skip with which a host makes up for the time it
 * slept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr double FRAME = 1.0 / 60;

// Adds nothing of its own; it gives the tests a transform and somewhere to start routines.
class Host : public Behaviour {};

// The null renderer lets frames advance time and run behaviours without drawing.
void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i)
        engine.Frame(FRAME, nullptr);
}

// The routine keeps a reference to done, so the caller's flag must outlive it. The wait is taken
// by value and lives in the coroutine itself.
Routine Wait(WaitForSeconds wait, bool& done) {
    co_await wait;
    done = true;
}

TEST(FrameDemandTest, WhatMakesAFrameDueNow) {
    struct Case {
        std::string name;
        std::function<void(Engine&, Host&)> arrange;
    };
    const std::vector<Case> cases = {
        {"a tween playing",
         [](Engine&, Host& host) {
             Tweens::AnchorPos(host.transform(), {100, 0}, 1);
         }},
        {"a routine waiting for the next frame",
         [](Engine&, Host& host) {
             // The lambda object is gone after this statement while the routine lives on. That
             // works because it captures nothing; captures would be read through the dead object.
             host.StartRoutine([]() -> Routine { co_await NextFrame(); }());
         }},
        {"a routine waiting for the end of the frame",
         [](Engine&, Host& host) {
             host.StartRoutine([]() -> Routine { co_await WaitForEndOfFrame(); }());
         }},
        {"a pointer event queued",
         [](Engine& engine, Host&) {
             PointerInput down;
             engine.input.QueuePointer(down);
         }},
        {"a key event queued",
         [](Engine& engine, Host&) { engine.input.QueueKey(KeyCode::A, true); }},
        {"a behaviour waiting for its start",
         [](Engine&, Host&) { GameObject::Create("new")->AddComponent<Host>(); }},
        {"a scene load asked for",
         [](Engine& engine, Host&) {
             engine.RegisterScene("Next", [](Scene&) {});
             engine.LoadScene("Next");
         }},
        {"a frame asked for", [](Engine& engine, Host&) { engine.RequestFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Host& host = *GameObject::Create("host")->AddComponent<Host>();
        // Lets the new host get its start. The assertion after it proves that a later 0 comes from
        // the case and not from the setup.
        Frames(engine, 2);
        ASSERT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
        c.arrange(engine, host);
        EXPECT_EQ(engine.NextFrameDue(), 0);
    }
}

TEST(FrameDemandTest, NothingIsDueOnceEverythingHasSettled) {
    Engine engine;
    Host& host = *GameObject::Create("host")->AddComponent<Host>();
    Tweens::AnchorPos(host.transform(), {100, 0}, 0.5f);
    engine.RequestFrame();
    // Ten frames are about 0.17 s, so the half-second tween still plays; thirty more bring it to
    // about 0.67 s, past its end.
    Frames(engine, 10);
    EXPECT_EQ(engine.NextFrameDue(), 0);
    Frames(engine, 30);
    EXPECT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
}

TEST(FrameDemandTest, HeldKeysAndPointersKeepFramesComingUntilReleased) {
    Engine engine;
    PointerInput pointer;
    pointer.pointerId = 3;
    engine.input.QueuePointer(pointer);
    engine.input.QueueKey(KeyCode::Z, true);
    Frames(engine, 3);
    EXPECT_EQ(engine.NextFrameDue(), 0);

    // Released one at a time, so the check in between shows that the key alone keeps frames
    // coming.
    pointer.type = PointerInput::Type::Up;
    engine.input.QueuePointer(pointer);
    Frames(engine, 1);
    EXPECT_EQ(engine.NextFrameDue(), 0) << "the key is still held";

    engine.input.QueueKey(KeyCode::Z, false);
    Frames(engine, 1);
    EXPECT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
}

TEST(FrameDemandTest, ARoutineWaitingForSecondsGivesItsDeadline) {
    Engine engine;
    Host& host = *GameObject::Create("host")->AddComponent<Host>();
    Frames(engine, 1);
    bool done = false;
    host.StartRoutine(Wait(WaitForSeconds(2), done));
    EXPECT_NEAR(engine.NextFrameDue(), 2, 1e-9);
    // Thirty frames take 0.5 s off the 2 s wait, leaving 1.5 s, which at half speed becomes 1.5 /
    // 0.5 = 3 s of real time.
    Frames(engine, 30);
    EXPECT_NEAR(engine.NextFrameDue(), 1.5, 1e-9);

    // Half speed: the game's seconds take twice as long in real time.
    Time::SetTimeScale(0.5f);
    EXPECT_NEAR(engine.NextFrameDue(), 3, 1e-9);
    // At scale 0 game time stands still, so the wait has no deadline to wake for.
    Time::SetTimeScale(0);
    EXPECT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
}

TEST(FrameDemandTest, TheEarliestDeadlineCountsAndRealTimeWaitsIgnoreTheTimeScale) {
    Engine engine;
    Host& host = *GameObject::Create("host")->AddComponent<Host>();
    Frames(engine, 1);
    // At quarter speed the one-second wait needs 4 real seconds, so the real-time wait of 3 comes
    // first. The request for 0.75 then beats both.
    Time::SetTimeScale(0.25f);
    host.StartRoutine([]() -> Routine { co_await WaitForSecondsRealtime(3); }());
    host.StartRoutine([]() -> Routine { co_await WaitForSeconds(1); }());
    EXPECT_NEAR(engine.NextFrameDue(), 3, 1e-9);
    engine.RequestFrameIn(0.75);
    EXPECT_NEAR(engine.NextFrameDue(), 0.75, 1e-9);
}

TEST(FrameDemandTest, ARequestLapsesOnceAFrameHasComeForIt) {
    Engine engine;
    Frames(engine, 1);
    engine.RequestFrameIn(0.1);
    // Three frames use 0.05 s of the 0.1 s. After four more, 7/60 s or about 0.117 s have passed
    // and the request is over.
    Frames(engine, 3);
    EXPECT_NEAR(engine.NextFrameDue(), 0.05, 1e-9);
    Frames(engine, 4);
    EXPECT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
}

TEST(FrameDemandTest, ARoutineOfAnInactiveObjectAsksForNothing) {
    Engine engine;
    Host& host = *GameObject::Create("host")->AddComponent<Host>();
    Frames(engine, 1);
    host.StartRoutine([]() -> Routine { co_await NextFrame(); }());
    host.gameObject()->SetActive(false);
    EXPECT_EQ(engine.NextFrameDue(), Engine::NO_FRAME_DUE);
}

// A host that sleeps until a deadline skips the time it slept and then runs one ordinary frame;
// the routine must be over in that frame, where a single frame as long as the sleep would have
// been cut short by the clock's limit on a stall.
TEST(FrameDemandTest, SkippedIdleTimeBringsADeadlineWithinOneFrame) {
    Engine engine;
    Host& host = *GameObject::Create("host")->AddComponent<Host>();
    Frames(engine, 1);
    bool done = false;
    host.StartRoutine(Wait(WaitForSeconds(2), done));
    const double due = engine.NextFrameDue();
    const int64_t frames = Time::frameCount();
    // Stops half a frame short of the deadline, at about 1.992 s, so the frame after it ends at
    // about 2.008 s. The margin keeps rounding from leaving the routine just short of its time.
    engine.clock.Skip(due - FRAME / 2);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(FRAME));
    engine.Frame(FRAME, nullptr);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(FRAME));
}

TEST(FrameDemandTest, SkipMovesEveryClockOnAtTheTimeScale) {
    FrameClock clock;
    clock.timeScale = 0.5f;
    clock.Skip(4);
    // A negative skip must change nothing: the values below are those of the skip by 4 alone, with
    // game time at 4 * 0.5 = 2.
    clock.Skip(-1);
    EXPECT_DOUBLE_EQ(clock.realtime, 4);
    EXPECT_DOUBLE_EQ(clock.unscaledTime, 4);
    EXPECT_DOUBLE_EQ(clock.time, 2);
    EXPECT_EQ(clock.frameCount, 0);
    EXPECT_EQ(clock.deltaTime, 0);
}

}  // namespace
