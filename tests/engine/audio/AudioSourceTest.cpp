/*
 * Drives players through play, pause, stop, clip changes and activation, and checks two things
 * side by side: the state the player reports and the entries that reached the recording backend.
 * Time moves only through Frames, at 1/60 s each, so a half-second clip lasts 30 frames and no
 * test waits on a real clock. Calls that should have no effect are checked by the entries they
 * leave out. The last test takes the backend away to show that the player's state does not depend
 * on it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::Kind;
using testing_support::SilentClip;

class AudioSourceTest : public audiotest::AudioFixture {
protected:
    std::shared_ptr<engine::AudioClip> half = SilentClip("half", 0.5);
    std::shared_ptr<engine::AudioClip> other = SilentClip("other", 0.5);
};

TEST_F(AudioSourceTest, ANewPlayerIsQuietAndStopped) {
    engine::AudioSource* source = MakeSource("Player");
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_FALSE(source->mute());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_TRUE(recorder->Entries().empty());

    // Nothing to play.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Entries().empty());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsWhenItsLengthHasPassed) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    // Three frames pass before Play, so the recorded frame number 3 shows when the call came and
    // cannot be mistaken for a default of 0.
    Frames(3);
    source->Play();
    auto plays = recorder->Of(Kind::Play, source);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "half");
    EXPECT_EQ(plays[0].sourceName, "Player");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[0].frame, 3);

    Frames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
    // This makes 28 frames since Play, about 0.467 s, and the next step makes 31, about 0.517 s.
    // The exact end at frame 30 is left untested, so rounding in the summed frame times cannot
    // decide the result.
    Frames(13);
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_TRUE(recorder->Of(Kind::Stop).empty()) << "a clip that ends needs no stop";
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(recorder->Of(Kind::Play)[0].loop);
    Frames(75);  // 1.25 s: two and a half rounds
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->Play();
    Frames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1, 1e-4);
    // Sixty frames are twice the clip's length, so a position that still moved during the pause
    // would show, or the clip would have ended.
    Frames(60);
    EXPECT_NEAR(source->time(), 0.1, 1e-4);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(6);
    EXPECT_NEAR(source->time(), 0.2, 1e-4);
    // The clip still ends after its length of playing time, not of clock time.
    Frames(17);
    // Playing time is now 6 + 6 + 17 = 29 frames, just under the clip's 30, although 89 frames
    // have run. Two more make 31 and end it.
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());

    EXPECT_EQ(recorder->Of(Kind::Pause).size(), 1u);
    EXPECT_EQ(recorder->Of(Kind::UnPause).size(), 1u);
}

TEST_F(AudioSourceTest, PauseAndUnPauseOutOfTurnDoNothing) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->UnPause();  // never started
    source->Pause();
    source->Play();
    // Forty frames are about 0.67 s, past the half second of the clip, so the two calls below meet
    // a player that has ended by itself.
    Frames(40);  // ended
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Of(Kind::Pause).empty());
    EXPECT_TRUE(recorder->Of(Kind::UnPause).empty());
}

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningWhetherPlayingOrPaused) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->loop = true;
    source->Play();
    Frames(12);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    Frames(12);
    // A paused player needs no UnPause before Play: the new start clears the pause and goes back
    // to 0. Each of the three Play calls reaches the backend.
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 3u);
}

TEST_F(AudioSourceTest, AnotherClipStopsThePlayerAndTheSameClipChangesNothing) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->Play();
    source->SetClip(half);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(recorder->Of(Kind::Stop).empty());

    source->SetClip(other);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(recorder->Of(Kind::Stop).size(), 1u);
    // The stop must be recorded with the clip being left, not with the one being set.
    EXPECT_EQ(recorder->Of(Kind::Stop)[0].clip, "half");
    EXPECT_EQ(source->clip(), other);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->Play();
    source->PlayOneShot(other, 0.5f);
    source->PlayOneShot(other);
    // A one-shot's volume is a scale of its own and is passed on as 2, without the limit of 1 that
    // SetVolume applies.
    source->PlayOneShot(half, 2.0f);
    EXPECT_TRUE(source->isPlaying());
    // No frame has run since Play, so the position is still 0; the one-shots must not move it.
    EXPECT_NEAR(source->time(), 0, 1e-6);

    auto shots = recorder->Of(Kind::OneShot, source);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "other");
    EXPECT_EQ(shots[0].volume, 0.5f);
    EXPECT_EQ(shots[1].volume, 1.0f);
    EXPECT_EQ(shots[2].clip, "half");
    EXPECT_EQ(shots[2].volume, 2.0f);

    // A player without a clip of its own plays one-shots all the same.
    engine::AudioSource* bare = MakeSource("Bare");
    bare->PlayOneShot(other);
    EXPECT_EQ(recorder->Of(Kind::OneShot, bare).size(), 1u);
    EXPECT_FALSE(bare->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotWithoutAClipIsAWarning) {
    testing_support::LogCapture log;
    engine::AudioSource* source = MakeSource("Player");
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Player"));
    EXPECT_TRUE(recorder->Of(Kind::OneShot).empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndOnlyChangesAreReported) {
    engine::AudioSource* source = MakeSource("Player");
    struct Case {
        float set;
        float expected;
    };
    // The cases share one player, so each starts from the volume the case before left. The
    // repeated 0.25 adds no entry, -1 is raised to 0 and 3 is lowered to 1, which makes three
    // entries for four calls.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{0.25f, 0.25f}, Case{-1, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.set);
        source->SetVolume(c.set);
        EXPECT_EQ(source->volume(), c.expected);
    }
    auto volumes = recorder->Of(Kind::Volume);
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_EQ(volumes[0].volume, 0.25f);
    EXPECT_EQ(volumes[1].volume, 0.0f);
    EXPECT_EQ(volumes[2].volume, 1.0f);

    source->SetMute(true);
    // Muting twice is reported once, so the two entries are one for on and one for off.
    source->SetMute(true);
    EXPECT_TRUE(source->mute());
    source->SetMute(false);
    auto mutes = recorder->Of(Kind::Mute);
    ASSERT_EQ(mutes.size(), 2u);
    EXPECT_TRUE(mutes[0].mute);
    EXPECT_FALSE(mutes[1].mute);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndIsAlwaysPassedOnToCutOneShots) {
    engine::AudioSource* source = MakeSource("Player");
    source->PlayOneShot(half);
    // The player has no clip, yet the stop is recorded: its one-shots may still be sounding, and
    // isPlaying says nothing about them.
    source->Stop();
    EXPECT_EQ(recorder->Of(Kind::Stop).size(), 1u);

    source->SetClip(half);
    source->loop = true;
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(recorder->Of(Kind::Stop).size(), 2u);
}

TEST_F(AudioSourceTest, APlayerSoundsOnlyWhileItsObjectIsActive) {
    testing_support::LogCapture log;
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->loop = true;
    source->Play();
    // Deactivating the object stops the clip and tells the backend once.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder->Of(Kind::Stop).size(), 1u);

    source->Play();
    source->PlayOneShot(half);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 1u);
    EXPECT_TRUE(recorder->Of(Kind::OneShot).empty());
    // One warning for Play and one for PlayOneShot on the inactive object; neither call adds an
    // entry, so the single Play counted above is the one from before.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

    // Without playOnAwake the player stays quiet when shown again.
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheObjectBecomesActive) {
    engine::GameObject* object = engine::GameObject::Create("Player");
    // The object is inactive while the player is added and set up, so the clip and the flag are
    // both in place when it first becomes active.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(half);
    source->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // One second outlasts the half-second clip, so the second activation starts a player that had
    // ended, not one still running.
    Frames(60);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 2u);
}

TEST_F(AudioSourceTest, ADestroyedPlayerIsReleased) {
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->Play();
    engine::GameObject::Destroy(source->gameObject());
    // The release is expected once a frame has run after Destroy. From here the test reads the
    // recorder and leaves the source pointer alone.
    Frames(1);
    ASSERT_EQ(recorder->Of(Kind::Release).size(), 1u);
    EXPECT_EQ(recorder->Of(Kind::Release)[0].sourceName, "Player");
}

TEST_F(AudioSourceTest, WithoutABackendPlayersKeepTheirStateSilently) {
    // This replaces the fixture's recorder before the player is made. The fixture still owns the
    // recorder, so the test can ask it at the end whether anything arrived.
    engine::Audio::Install(nullptr);
    engine::AudioSource* source = MakeSource("Player");
    source->SetClip(half);
    source->Play();
    source->PlayOneShot(other);
    Frames(6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1, 1e-4);
    EXPECT_TRUE(recorder->Entries().empty());
}

}  // namespace
