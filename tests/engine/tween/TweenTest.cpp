/*
 * Runs a real engine frame by frame and checks where a tweened value stands, which callbacks have
 * fired and whether the tween is still active, playing or complete. A tween is registered as soon
 * as it is made, so a test sets its options, runs frames and reads the value with no start call.
 * At 1/60 s a frame, 60 frames make one second, and the expected values follow from counting them.
 * The getters and setters refer to the test's locals, so a tween must not be updated after its
 * local is gone.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesAlongItsEaseFromWhereTheValueStands) {
    struct Case {
        Ease ease;
        int frames;
        float expected;
    };
    // From 2 to 12 over one second.
    const Case cases[] = {
        {Ease::Linear, 15, 4.5f},        {Ease::Linear, 30, 7},
        {Ease::OutQuad, 30, 9.5f},       {Ease::OutBack, 30, 12.877f},
        {Ease::InOutQuart, 15, 2.3125f}, {Ease::InOutQuart, 45, 11.6875f},
        {Ease::OutQuad, 60, 12},
    };
    // The expected value is 2 + 10 * eased progress. OutQuad half way gives 1 - 0.5^2 = 0.75, so
    // 9.5; InOutQuart at a quarter gives 8 * 0.25^4 = 0.03125, so 2.3125. OutBack is past the end
    // at that moment, so the value must not be clamped to its range.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ease " << static_cast<int>(c.ease) << ", frames " << c.frames);
        float value = 2;
        Linear(value, 12, 1)->SetEase(c.ease);
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        // The shorter cases leave their tween unfinished, and its setter points at this
        // iteration's `value`. Without the kill, the next case's frames would write through a
        // dangling pointer.
        engine.tweens().KillAll();
    }
}

TEST_F(TweenTest, EasesOutQuadUnlessTold) {
    float value = 0;
    float* v = &value;
    Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1);
    // Half way tells the default apart: OutQuad stands at 0.75, where a linear tween would be at
    // 0.5.
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, WaitsOutItsDelayAndReadsTheStartValueThen) {
    float value = 0;
    Linear(value, 10, 1)->SetDelay(0.5f);
    Frames(20);
    EXPECT_EQ(value, 0);
    value = 4;  // moved by someone else during the delay
    // The 30 frames of delay end ten frames into these forty, leaving 30 frames of movement from
    // 4: 4 + (10 - 4) * 0.5 = 7. A start read at creation would give 5.
    Frames(40);
    EXPECT_NEAR(value, 7, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, CompletesOnceAndIsThenKilled) {
    float value = 0;
    int completions = 0;
    auto tween = Linear(value, 10, 1);
    tween->OnComplete([&] { ++completions; });
    Frames(59);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(engine.tweens().Busy());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(engine.tweens().Busy());
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WithoutAutoKillPlaysBackAndForthAgain) {
    float value = 0;
    int completions = 0, rewinds = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetAutoKill(false).OnComplete([&] { ++completions; }).OnRewind([&] { ++rewinds; });
    // One frame more than the duration: the finished tween stays active but no longer plays, and
    // the extra frame must not complete it twice.
    Frames(61);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());

    // Playing forward what is finished changes nothing.
    tween->PlayForward();
    Frames(2);
    EXPECT_EQ(completions, 1);

    tween->PlayBackwards();
    // Going back starts from the end: 15 of the 60 frames undone leave 10 - 2.5 = 7.5, and 45 more
    // reach the start.
    Frames(15);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    EXPECT_FALSE(tween->IsComplete());
    Frames(45);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween->IsPlaying());
    Frames(2);
    EXPECT_EQ(rewinds, 1);

    tween->PlayForward();
    Frames(60);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 2);
}

// The fade of a screen: made paused, shown by playing forward, hidden by playing backwards.
TEST_F(TweenTest, APausedTweenReadsItsStartWhenFirstPlayed) {
    float alpha = 0.5f;
    int hidden = 0;
    auto fade = Linear(alpha, 1, 0.25f);
    fade->SetAutoKill(false).Pause();
    Frames(10);
    EXPECT_EQ(alpha, 0.5f);
    EXPECT_FALSE(engine.tweens().Busy());

    // The start is read on the first play, so it is this 0 and not the 0.5 from creation. That is
    // why playing backwards below ends at 0.
    alpha = 0;
    fade->PlayForward();
    Frames(15);
    EXPECT_FLOAT_EQ(alpha, 1);

    fade->OnRewind([&] { ++hidden; });
    fade->PlayBackwards();
    Frames(15);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(hidden, 1);
}

// With no time played there is nothing to move back through, yet the next update still has to fire
// the rewind callback, or code that waits for it to finish hiding something would wait for ever.
TEST_F(TweenTest, PlayingBackwardsFromTheStartStillEndsWithTheRewindCallback) {
    for (bool playedForwardFirst : {false, true}) {
        SCOPED_TRACE(playedForwardFirst ? "forward then back in one frame" : "never played");
        float value = 3;
        int rewinds = 0;
        auto tween = Linear(value, 10, 1);
        tween->SetAutoKill(false).Pause();
        tween->OnRewind([&] { ++rewinds; });
        if (playedForwardFirst)
            tween->PlayForward();
        tween->PlayBackwards();
        Frames(1);
        EXPECT_EQ(rewinds, 1);
        EXPECT_EQ(value, 3);
        EXPECT_FALSE(tween->IsPlaying());
    }
}

TEST_F(TweenTest, RewindGoesBackBeforeTheDelayAndPauses) {
    float value = 0;
    int rewinds = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetDelay(0.5f).OnRewind([&] { ++rewinds; });
    // 30 frames of delay and 30 of movement reach 5. The tween has not completed, so the automatic
    // kill has not struck and it can still be rewound.
    Frames(60);
    EXPECT_NEAR(value, 5, 1e-3f);

    tween->Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(tween->Elapsed(), 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Rewind();
    EXPECT_EQ(rewinds, 1) << "a tween at its start has nothing to rewind";

    tween->Play();
    // One frame short of the 30-frame delay; 31 more make 60 in all and bring the value to 5 as
    // before.
    Frames(29);
    EXPECT_EQ(value, 0) << "the delay runs again";
    Frames(31);
    EXPECT_NEAR(value, 5, 1e-3f);
}

TEST_F(TweenTest, RestartPlaysAgainFromTheStartWithoutTheRewindCallback) {
    float value = 0;
    int rewinds = 0, completions = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetAutoKill(false).OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completions; });
    Frames(60);
    // Restart needs a tween that outlived its completion, hence the automatic kill turned off
    // above. It puts the value back at once, before a frame runs.
    tween->Restart();
    EXPECT_EQ(value, 0);
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3f);
    Frames(30);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(rewinds, 0);
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletesFirst) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    for (const Case& c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
        SCOPED_TRACE(c.complete ? "completing" : "not completing");
        float value = 0;
        int completions = 0;
        auto tween = Linear(value, 10, 1);
        tween->OnComplete([&] { ++completions; });
        Frames(30);
        tween->Kill(c.complete);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween->IsActive());
        // More than the 30 frames that were left, so a tween that survived the kill would show by
        // moving or completing.
        Frames(40);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, CompleteOfATweenThatNeverRanReadsItsStartFirst) {
    float value = 3;
    int completions = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetAutoKill(false).SetDelay(2).OnComplete([&] { ++completions; });
    tween->Pause();
    // Complete skips both the pause and the 2 s delay. It has to read the start of 3 before it
    // writes 10, or the Rewind below could not go back to it.
    tween->Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    tween->Complete();
    EXPECT_EQ(completions, 1);
    tween->Rewind();
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, AKilledTweenIgnoresEveryControl) {
    float value = 0;
    int calls = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetAutoKill(false).OnComplete([&] { ++calls; }).OnRewind([&] { ++calls; });
    Frames(30);
    tween->Kill();
    const float stopped = value;
    tween->Complete();
    tween->Rewind();
    tween->Restart();
    tween->PlayBackwards();
    Frames(30);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
    GameObject* object = GameObject::Create("button");
    float value = 0;
    int completions = 0;
    auto tween = Linear(value, 10, 1);
    tween->SetLink(object).OnComplete([&] { ++completions; });
    Frames(10);
    GameObject::Destroy(object);
    Frames(1);  // the object goes at the end of this frame
    // Taken after the frame in which the object went, because the tween may still have moved
    // during it. The next update finds the link dead and drops the tween without completing it.
    const float stopped = value;
    Frames(1);
    EXPECT_FALSE(tween->IsActive());
    Frames(60);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATweenStopsTouchingATargetThatIsGone) {
    GameObject* object = GameObject::Create("panel");
    int completions = 0;
    // There is no SetLink here: a tween made by this helper watches the transform it writes to.
    // Completing it once the object is gone must do nothing, as it would otherwise write to a
    // destroyed rectangle.
    auto tween = Tweens::AnchorPos(object->transform(), {100, 0}, 1);
    tween->OnComplete([&] { ++completions; });
    Frames(10);
    GameObject::Destroy(object);
    Frames(2);
    EXPECT_FALSE(tween->IsActive());
    tween->Complete();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackMayKillOrCreateTweensDuringTheUpdate) {
    float a = 0, before = 0, after = 0, created = 0;
    auto killedBefore = Linear(before, 10, 1);
    auto first = Linear(a, 1, 0.5f);
    auto killedAfter = Linear(after, 10, 1);
    TweenPtr made;
    // This callback fires at frame 30, in the middle of an update, with one tween already moved
    // and another still waiting its turn. Killing both and making a third changes the set of
    // tweens that the update is going through.
    first->OnComplete([&] {
        killedBefore->Kill();
        killedAfter->Kill();
        made = Linear(created, 1, 0.5f);
    });
    Frames(29);
    const float afterStopped = after;
    Frames(1);
    EXPECT_FALSE(killedBefore->IsActive());
    EXPECT_FALSE(killedAfter->IsActive());
    EXPECT_EQ(after, afterStopped) << "killed before its turn in the same update";
    ASSERT_TRUE(made);
    EXPECT_EQ(created, 0) << "a tween made during the update first moves on the next frame";
    Frames(15);
    EXPECT_NEAR(created, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_FALSE(made->IsActive());
    EXPECT_FALSE(engine.tweens().Busy());
}

TEST_F(TweenTest, ACallbackMayKillEveryTween) {
    float a = 0, b = 0;
    auto first = Linear(a, 1, 0.5f);
    auto second = Linear(b, 1, 1);
    first->OnComplete([&] { engine.tweens().KillAll(); });
    Frames(40);
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(engine.tweens().Busy());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1)->SetUpdate(true);
    // The scale of 0 freezes game time, while a tween with SetUpdate(true) goes by unscaled time
    // and finishes in its 60 frames.
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, BusyOnlyWhileSomethingPlays) {
    EXPECT_FALSE(engine.tweens().Busy());
    float value = 0;
    auto tween = Linear(value, 1, 1);
    EXPECT_TRUE(engine.tweens().Busy());
    tween->Pause();
    EXPECT_FALSE(engine.tweens().Busy());
    tween->Play();
    tween->SetDelay(1);
    EXPECT_TRUE(engine.tweens().Busy()) << "waiting out a delay is playing";
}

TEST_F(TweenTest, AZeroDurationTweenCompletesOnItsFirstUpdate) {
    float value = 0;
    int completions = 0;
    Linear(value, 5, 0)->OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensVectorsAndColours) {
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color c{0, 0, 0, 0};
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2, 4, 6}, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 1}, 1)
        ->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(v2.x, 1, 1e-4f);
    EXPECT_NEAR(v2.y, -2, 1e-4f);
    EXPECT_NEAR(v3.z, 3, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    // At the end the comparison is exact, so the last step must leave the end value itself, with
    // no rounding from interpolation.
    Frames(30);
    EXPECT_EQ(v2, (Vector2{2, -4}));
    EXPECT_EQ(v3, (Vector3{2, 4, 6}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 1}));
}

}  // namespace
}  // namespace engine
