/*
 * Checks how coroutine routines are started, resumed and stopped by the engine as frames advance.
 * A routine runs inside the starting call up to its first wait, and later frames resume it
 * according to the kind of wait. The tests follow progress through a log or counters passed in by
 * reference, and use the engine's routine count to see that finished or stopped routines are
 * released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace {

using namespace engine;

class Host : public Behaviour {};

class RoutineTest : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }
    Engine engine;
    // Member initialisers run in declaration order, so the engine already exists when this object
    // is created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesNextFrame) {
    // The log is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, a temporary that is gone before the
    // first resume.
    host->StartRoutine([](std::vector<std::string>& out) -> Routine {
        out.push_back("begin");
        co_await NextFrame();
        out.push_back("frame " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        out.push_back("frame " + std::to_string(Time::frameCount()));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame 1", "frame 2"}));
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstRunIsReleasedAtOnce) {
    const RoutineId id = host->StartRoutine([](std::vector<std::string>& out) -> Routine {
        out.push_back("ran");
        co_return;
    }(log));
    // The id is non-zero even though the routine has already ended.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    // At half speed one game second takes two real seconds, about 120 frames of 1/60 s, while the
    // real-time wait needs about 60.
    Time::SetTimeScale(0.5f);
    double gameDone = -1, realDone = -1;
    host->StartRoutine([](double& done) -> Routine {
        co_await WaitForSeconds(1);
        done = Time::realtimeSinceStartup();
    }(gameDone));
    host->StartRoutine([](double& done) -> Routine {
        co_await WaitForSecondsRealtime(1);
        done = Time::realtimeSinceStartup();
    }(realDone));
    Frames(59);
    EXPECT_LT(realDone, 0);
    // 61 frames in all, one more than the exact second, so rounding in the summed frame times
    // cannot make the check fail.
    Frames(2);
    EXPECT_NEAR(realDone, 1.0, 1.0 / 60 + 1e-9);
    EXPECT_LT(gameDone, 0);
    Frames(60);
    EXPECT_NEAR(gameDone, 2.0, 1.0 / 60 + 1e-9);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInsideTheOuterOne) {
    auto inner = [](std::vector<std::string>& out) -> Routine {
        out.push_back("inner start");
        co_await NextFrame();
        out.push_back("inner end");
    };
    host->StartRoutine([](auto inner, std::vector<std::string>& out) -> Routine {
        // The outer routine continues in the same frame in which the inner one ends, early enough
        // to still catch that frame's end.
        co_await inner(out);
        out.push_back("outer after");
        co_await WaitForEndOfFrame();
        out.push_back("end of frame");
    }(inner, log));
    Frames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"inner start", "inner end", "outer after", "end of frame"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirBehaviourAndCanStopThemselves) {
    int ticks = 0;
    auto counting = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    host->StartRoutine(counting(ticks));
    Frames(2);
    // One tick from the start itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(false);
    // Reactivating the object does not bring back routines that were stopped when it was disabled.
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);

    host->StartRoutine([](Host* h) -> Routine {
        co_await NextFrame();
        // Stops the routine that is running. It carries on to its next wait and is never resumed
        // from there.
        h->StopAllRoutines();
        co_await NextFrame();
        ADD_FAILURE() << "resumed after stopping itself";
    }(host));
    const RoutineId id = host->StartRoutine(counting(ticks));
    host->StopRoutine(id);
    Frames(3);
    // The start added one tick at once, from 3 to 4, and StopRoutine came before any frame could
    // add another.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine.routines.Count(), 0u);

    host->StartRoutine(counting(ticks));
    GameObject::Destroy(host->gameObject());
    Frames(2);
    EXPECT_EQ(engine.routines.Count(), 0u);
}

}  // namespace
