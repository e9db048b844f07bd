/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them. A typical
 * test builds a sequence, runs some frames and compares the values its tweens drive, with 60
 * frames to the second. Building comes first, because a sequence that has started takes no more
 * parts, and a tween it holds no longer runs by itself.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereTheLastLeftOff) {
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Linear(x, 10, 1)).Append(Linear(x, 20, 1));
    EXPECT_EQ(sequence->Duration(), 2);
    Frames(30);
    EXPECT_NEAR(x, 5, 1e-3f);
    Frames(60);
    // The second tween takes its start value when its turn comes: halfway from 10 to 20 is 15,
    // where a start read while building would give 10.
    EXPECT_NEAR(x, 15, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, JoinRunsBesideTheTweenAddedLast) {
    float x = 0, y = 0;
    auto sequence = Sequence::Create();
    // The joined tween starts together with the appended one and is shorter, so the length stays
    // 1. After 15 frames, 0.25 s, x is a quarter of 10 and y half of 4.
    sequence->Append(Linear(x, 10, 1)).Join(Linear(y, 4, 0.5f));
    EXPECT_EQ(sequence->Duration(), 1);
    Frames(15);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    EXPECT_NEAR(y, 2, 1e-3f);
}

TEST_F(SequenceTest, InsertPlacesATweenAtItsTimeAndMayLengthenTheTimeline) {
    float x = 0, y = 0, z = 0;
    auto sequence = Sequence::Create();
    // Starting at 0.25 and lasting 0.5, y ends at 0.75, inside the existing second. The later
    // insert at 2 ends at 3 and stretches the timeline, leaving a gap before it.
    sequence->Append(Linear(x, 1, 1)).Insert(0.25f, Linear(y, 1, 0.5f));
    EXPECT_EQ(sequence->Duration(), 1);
    sequence->Insert(2, Linear(z, 1, 1));
    EXPECT_EQ(sequence->Duration(), 3);
    Frames(30);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    Frames(120);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, IntervalsAndDelaysTakeTheirPlaceOnTheTimeline) {
    float a = 0, b = 0, c = 0;
    auto sequence = Sequence::Create();
    auto delayed = Linear(c, 1, 0.5f);
    delayed->SetDelay(0.5f);
    sequence->Append(Linear(a, 1, 0.5f)).AppendInterval(0.5f).Append(Linear(b, 1, 0.5f));
    sequence->Append(delayed);
    // 0.5 for a, 0.5 of interval, 0.5 for b, then 0.5 of delay and 0.5 for c. So b starts at 1 s
    // and c at 2 s: frames 55 and 115 fall just before those starts, 75 and 135 halfway through.
    EXPECT_EQ(sequence->Duration(), 2.5f);
    Frames(55);
    EXPECT_EQ(b, 0);
    Frames(20);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Frames(40);
    EXPECT_EQ(c, 0);
    Frames(20);
    EXPECT_NEAR(c, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrder) {
    // Jumping to the end must run the same callbacks in the same order as playing, so both ways
    // share one expected log.
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "completed at once" : "played frame by frame");
        std::vector<std::string> log;
        float x = 0;
        auto first = Linear(x, 1, 0.5f);
        first->OnComplete([&] { log.push_back("first done"); });
        auto second = Linear(x, 2, 0.5f);
        second->OnComplete([&] { log.push_back("second done"); });
        auto sequence = Sequence::Create();
        sequence->AppendCallback([&] { log.push_back("start"); })
            .Append(first)
            .AppendCallback([&] { log.push_back("between"); })
            .Append(second)
            .AppendCallback([&] { log.push_back("end"); });
        sequence->OnComplete([&] { log.push_back("sequence done"); });
        if (jump) {
            sequence->Complete();
        } else {
            Frames(15);
            EXPECT_EQ(log, (std::vector<std::string>{"start"}));
            Frames(45);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"start", "first done", "between", "second done",
                                                 "end", "sequence done"}));
        EXPECT_FLOAT_EQ(x, 2);
    }
}

TEST_F(SequenceTest, ItsEaseBendsTheWholeTimeline) {
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Linear(x, 1, 1)).SetEase(Ease::InOutQuart);
    Frames(15);
    // The ease is applied to the position on the timeline: after 0.25 s it stands at 0.03125, and
    // the linear tween inside passes that on unchanged.
    EXPECT_NEAR(x, 0.03125f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(x, 0.96875f, 1e-4f);
}

TEST_F(SequenceTest, PlaysBackwardsToTheStartAndForwardAgain) {
    float x = 0;
    int callbacks = 0, completions = 0, rewinds = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Linear(x, 10, 1)).AppendCallback([&] { ++callbacks; });
    sequence->Append(Linear(x, 20, 1));
    // Without this a finished sequence would be gone and could not be played backwards.
    sequence->SetAutoKill(false).OnComplete([&] { ++completions; }).OnRewind([&] { ++rewinds; });
    sequence->Pause();
    Frames(5);
    EXPECT_EQ(x, 0);

    sequence->PlayForward();
    Frames(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);

    sequence->PlayBackwards();
    Frames(30);
    // Half a second back from the end at 2 s is 1.5 s, the middle of the second tween.
    EXPECT_NEAR(x, 15, 1e-3f);
    Frames(90);
    // Going back the earlier tween has the last word, so the value ends where it began.
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(callbacks, 1) << "callbacks run going forward only";

    sequence->PlayForward();
    Frames(120);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SequenceTest, RestartRunsItsCallbacksAgain) {
    int callbacks = 0;
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->AppendCallback([&] { ++callbacks; }).Append(Linear(x, 1, 0.5f));
    sequence->SetAutoKill(false);
    Frames(30);
    sequence->Restart();
    // Restart puts the value back at once, before another frame runs.
    EXPECT_EQ(x, 0);
    Frames(30);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, OnlyTheSequenceDrivesWhatItHolds) {
    float x = 0;
    int completions = 0;
    auto held = Linear(x, 1, 0.5f);
    held->OnComplete([&] { ++completions; });
    auto sequence = Sequence::Create();
    sequence->Append(held);
    sequence->Pause();
    // None of these calls has an effect on a held tween: it neither moves, completes nor dies, and
    // still plays later with its sequence.
    held->Play();
    held->Complete();
    held->Kill();
    Frames(60);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(completions, 0);
    // A paused sequence does not count as work in progress.
    EXPECT_FALSE(engine.tweens().Busy());

    sequence->Play();
    Frames(30);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, RefusesWhatItCannotHold) {
    float x = 0;
    auto sequence = Sequence::Create();
    auto other = Sequence::Create();
    auto taken = Linear(x, 1, 1);
    other->Append(taken);
    auto killed = Linear(x, 1, 1);
    killed->Kill();
    // Refused are null, the sequence itself, a tween another sequence holds and a killed one. The
    // sequence stays usable, as the next append shows.
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    EXPECT_THROW(sequence->Append(sequence), std::invalid_argument);
    EXPECT_THROW(sequence->Append(taken), std::invalid_argument);
    EXPECT_THROW(sequence->Join(killed), std::invalid_argument);

    sequence->Append(Linear(x, 1, 1));
    Frames(1);
    // After the first frame the timeline is fixed. std::invalid_argument derives from
    // std::logic_error, so these checks would accept it as well.
    EXPECT_THROW(sequence->Append(Linear(x, 2, 1)), std::logic_error);
    EXPECT_THROW(sequence->AppendInterval(1), std::logic_error);
    EXPECT_THROW(sequence->AppendCallback([] {}), std::logic_error);
}

TEST_F(SequenceTest, ALinkedSequenceDiesWithItsObject) {
    GameObject* popup = GameObject::Create("popup");
    float x = 0;
    int completions = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Linear(x, 1, 1)).SetLink(popup).OnComplete([&] { ++completions; });
    Frames(10);
    GameObject::Destroy(popup);
    // Gives the destruction time to reach the sequence before its state is read.
    Frames(2);
    EXPECT_FALSE(sequence->IsActive());
    const float stopped = x;
    Frames(60);
    EXPECT_EQ(x, stopped);
    // Dying with the object is not completing, so the callback stays silent.
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, GoesOnWhenATweenItHoldsLosesItsTarget) {
    GameObject* object = GameObject::Create("panel");
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Tweens::Scale(object->transform(), {0, 0, 0}, 1)).Join(Linear(x, 1, 1));
    Frames(10);
    GameObject::Destroy(object);
    // 10 + 60 frames cover the full second. Unlike a link, a lost target ends only the tween that
    // used it, and the joined one carries the sequence to its end.
    Frames(60);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(sequence->IsComplete());
}

}  // namespace
}  // namespace engine
