/*
 * Checks the sound manager by the calls it sends to a recording audio backend, the state of its
 * players and the stored switches. Music has two players, one of them active; a cross-fade starts
 * the new track on the other player and makes that one active. Effects go through a third player.
 * Running frames moves game time on, which drives the fades and the count of overlapping effects.
 * The recorder gathers entries over a whole test, so the expected numbers include earlier calls
 * unless a test clears it.
 */
#include "framework/sound/SoundMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tests/framework/sound/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioSource;
using Quillfen::SoundMgr;
using soundtest::Kind;
using testing_support::SilentClip;

class SoundMgrTest : public soundtest::SoundFixture {
protected:
    // Asks for the instance at each call instead of keeping it, because one test replaces the
    // engine and gets a new manager.
    SoundMgr& Mgr() {
        SoundMgr* mgr = SoundMgr::Instance();
        EXPECT_NE(mgr, nullptr);
        return *mgr;
    }
    AudioSource& Player(const std::string& name) {
        engine::GameObject* object = Mgr().gameObject()->FindInChildren(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<AudioSource>();
    }
    AudioSource& Bgm1() { return Player("Bgm Source 1"); }
    AudioSource& Bgm2() { return Player("Bgm Source 2"); }
    AudioSource& Sfx() { return Player("Sfx source"); }

    // Journals the events of the manager, "music:1" or "sound:0".
    void Listen() {
        Mgr().MusicStatusChanged.Add(
            [this](bool on) { events.push_back(std::string("music:") + (on ? "1" : "0")); });
        Mgr().SoundStatusChanged.Add(
            [this](bool on) { events.push_back(std::string("sound:") + (on ? "1" : "0")); });
    }

    // The count starts at 0, not at the record's default of 1, so the first copy played with
    // automatic volume is at full volume. The default length of 60 s outlasts the tests' frames.
    SoundMgr::Sound Track(const std::string& name, double seconds = 60) {
        return {SilentClip(name, seconds), 0};
    }

    std::vector<std::string> events;
};

TEST_F(SoundMgrTest, InitMakesTwoLoopingMusicPlayersAndOneEffectPlayer) {
    SoundMgr& mgr = Mgr();
    EXPECT_EQ(mgr.gameObject()->childCount(), 3u);
    EXPECT_EQ(mgr.gameObject()->GetChild(0)->name, "Bgm Source 1");
    EXPECT_EQ(mgr.gameObject()->GetChild(1)->name, "Bgm Source 2");
    EXPECT_EQ(mgr.gameObject()->GetChild(2)->name, "Sfx source");
    EXPECT_TRUE(Bgm1().loop);
    EXPECT_TRUE(Bgm2().loop);
    EXPECT_FALSE(Sfx().loop);
    for (AudioSource* s : {&Bgm1(), &Bgm2(), &Sfx()}) {
        EXPECT_FALSE(s->playOnAwake);
        EXPECT_FALSE(s->isPlaying());
    }
    // The limit on counted copies that PlayAutoVolume works with; a later test lowers it to 2.
    EXPECT_EQ(mgr.maxSimultaneousSounds, 7);
    // A record as the scene gets it before its own value is stored.
    EXPECT_EQ(SoundMgr::Sound{}.simultaneousPlayCount, 1);
}

TEST_F(SoundMgrTest, InitMutesThePlayersAsTheStoredSwitchesSay) {
    struct Case {
        const char* description;
        std::optional<int> stored;  // both switches
        bool on;
    };
    const Case cases[] = {
        {"first run: absent reads as on", std::nullopt, true},
        {"on", 1, true},
        {"off", 0, false},
        {"anything but 1 is off", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The old engine goes first and takes its manager with it. The switches are then written,
        // so the manager of the next engine finds them when it starts.
        engineOwner.reset();
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            engine::PlayerPrefs::SetInt("MusicPreference", *c.stored);
            engine::PlayerPrefs::SetInt("SoundPreference", *c.stored);
        }
        engineOwner = std::make_unique<engine::Engine>();

        EXPECT_EQ(Mgr().IsMusicON(), c.on);
        EXPECT_EQ(Mgr().IsSoundOn(), c.on);
        EXPECT_EQ(Bgm1().mute(), !c.on);
        EXPECT_EQ(Bgm2().mute(), !c.on);
        EXPECT_EQ(Sfx().mute(), !c.on);
        // The fallback of -1 would show a missing entry. The switches are stored back as plain 1
        // or 0: an absent one becomes 1 and a stored 5 becomes 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicPreference", -1), c.on ? 1 : 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundPreference", -1), c.on ? 1 : 0);
    }
}

TEST_F(SoundMgrTest, PlayMusicTwiceDoesNotRestartTheTrack) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    Seconds(1);
    // The same track is already playing, so this call is ignored: there is one Play entry and the
    // position stays at 1 s instead of going back to 0.
    Mgr().PlayMusic(bgm, true);
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 1u);
    EXPECT_NEAR(Bgm1().time(), 1, 1e-3);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_FALSE(Bgm2().isPlaying());
}

TEST_F(SoundMgrTest, PlayMusicSetsTheClipAndTheLoopOfTheActivePlayer) {
    SoundMgr::Sound jingle = Track("jingle", 0.5);
    Mgr().PlayMusic(jingle, false);
    ASSERT_EQ(recorder->Of(Kind::Play).size(), 1u);
    EXPECT_EQ(recorder->Of(Kind::Play)[0].sourceName, "Bgm Source 1");
    EXPECT_FALSE(recorder->Of(Kind::Play)[0].loop);
    // The clip lasts half a second and does not loop, so after a second the player has stopped by
    // itself.
    Seconds(1);
    EXPECT_FALSE(Bgm1().isPlaying());

    // Another track replaces the one that plays.
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    Mgr().PlayMusic(Track("other"), true);
    EXPECT_EQ(Bgm1().clip()->name(), "other");
    // Three starts in all: jingle, bgm and other. A new track goes to the same player and takes
    // the place of the old one without a fade.
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 3u);
}

TEST_F(SoundMgrTest, PlayMusicWhilePausedRestartsTheTrackFromTheBeginning) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    Seconds(1);
    Mgr().PauseMusic();
    EXPECT_FALSE(Bgm1().isPlaying());
    // Paused music does not count as playing, so the same track is started anew: a second Play
    // entry and a position of 0, where ResumeMusic would go on from 1 s.
    Mgr().PlayMusic(bgm, true);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_EQ(Bgm1().time(), 0);
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 2u);

    // The state is Playing again: resuming does nothing, pausing works.
    recorder->Clear();
    Mgr().ResumeMusic();
    EXPECT_TRUE(recorder->Of(Kind::UnPause).empty());
    Mgr().PauseMusic();
    EXPECT_EQ(recorder->Of(Kind::Pause, &Bgm1()).size(), 1u);
    EXPECT_FALSE(Bgm1().isPlaying());
}

TEST_F(SoundMgrTest, PauseAndResumeOnlyFromTheRightState) {
    // Nothing has been started yet, so neither call may reach the audio backend.
    Mgr().PauseMusic();
    Mgr().ResumeMusic();
    EXPECT_TRUE(recorder->Of(Kind::Pause).empty());
    EXPECT_TRUE(recorder->Of(Kind::UnPause).empty());

    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    Seconds(1);
    Mgr().PauseMusic();
    // A second pause must not disturb the first. The second that passes while paused does not
    // count either, so the track resumes at 1 s.
    Mgr().PauseMusic();
    Seconds(1);
    Mgr().ResumeMusic();
    EXPECT_NEAR(Bgm1().time(), 1, 1e-3);
    EXPECT_TRUE(Bgm1().isPlaying());
}

TEST_F(SoundMgrTest, StopMusicStopsBothPlayersAndTakesTheirClips) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    // Taking the clips away matters for the next start: the same track is no longer held as the
    // current one, so playing it again gives a second Play entry.
    Mgr().StopMusic();
    EXPECT_FALSE(Bgm1().isPlaying());
    EXPECT_EQ(Bgm1().clip(), nullptr);
    EXPECT_EQ(Bgm2().clip(), nullptr);
    // Stopped: the same track plays again.
    Mgr().PlayMusic(bgm, true);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_EQ(recorder->Of(Kind::Play).size(), 2u);
}

TEST_F(SoundMgrTest, ToggleMusicPausesAndMutesThenResumesWhereItStopped) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    // Listening starts after the music does, so the journal holds just what the toggles raise.
    Listen();
    Seconds(1);

    // Switching off does four things: stores 0, pauses the track, mutes both music players and
    // raises the event.
    Mgr().ToggleMusic();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicPreference"), 0);
    EXPECT_FALSE(Mgr().IsMusicON());
    EXPECT_FALSE(Bgm1().isPlaying());
    EXPECT_TRUE(Bgm1().mute());
    EXPECT_TRUE(Bgm2().mute());
    EXPECT_EQ(events, (std::vector<std::string>{"music:0"}));

    // Two seconds pass with the music off. The position is still 1 s after the second toggle,
    // because the track was paused and not just muted.
    Seconds(2);
    Mgr().ToggleMusic();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicPreference"), 1);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_NEAR(Bgm1().time(), 1, 1e-3);
    EXPECT_FALSE(Bgm1().mute());
    EXPECT_FALSE(Bgm2().mute());
    EXPECT_EQ(events, (std::vector<std::string>{"music:0", "music:1"}));
}

TEST_F(SoundMgrTest, ToggleMusicWithNoMusicOnlyFlipsTheSwitch) {
    Listen();
    Mgr().ToggleMusic();
    Mgr().ToggleMusic();
    // The third toggle leaves the switch off on purpose, for the part below.
    Mgr().ToggleMusic();
    EXPECT_TRUE(recorder->Of(Kind::Pause).empty());
    EXPECT_TRUE(recorder->Of(Kind::UnPause).empty());
    EXPECT_EQ(events, (std::vector<std::string>{"music:0", "music:1", "music:0"}));

    // Music started while the switch is off plays, silently.
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_TRUE(Bgm1().mute());
}

TEST_F(SoundMgrTest, SetMusicOnOnlyMutesAndRaisesOnlyOnAChange) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    Listen();
    // Unlike ToggleMusic, this leaves the track running and just mutes it. The repeated call
    // changes nothing, so four calls raise two events.
    Mgr().SetMusicOn(false);
    Mgr().SetMusicOn(false);
    EXPECT_TRUE(Bgm1().isPlaying()) << "muted music keeps playing";
    EXPECT_TRUE(Bgm1().mute());
    Mgr().SetMusicOn(true);
    Mgr().SetMusicOn(true);
    EXPECT_FALSE(Bgm1().mute());
    EXPECT_EQ(events, (std::vector<std::string>{"music:0", "music:1"}));
}

TEST_F(SoundMgrTest, EffectsFollowTheSoundSwitchReadAtEveryCall) {
    Mgr().button = Track("button", 0.2);
    Listen();
    Mgr().SetSoundOn(false);
    Mgr().PlayButtonSound();
    // With the switch off both ways of playing an effect are dropped before the backend, besides
    // the player being muted.
    Mgr().PlayOneShot(Mgr().button);
    EXPECT_TRUE(recorder->Of(Kind::OneShot).empty());
    EXPECT_TRUE(Sfx().mute());

    Mgr().SetSoundOn(true);
    Mgr().SetSoundOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"sound:0", "sound:1"}));
    // The second effect does not cut off the first: both are sent as one-shots at full volume on
    // the effect player.
    Mgr().PlayButtonSound();
    Mgr().PlayButtonSound();
    auto shots = recorder->Of(Kind::OneShot, &Sfx());
    ASSERT_EQ(shots.size(), 2u) << "effects overlap";
    EXPECT_EQ(shots[0].clip, "button");
    EXPECT_EQ(shots[0].volume, 1.0f);

    // Written behind the manager's back, the switch still counts at the next call.
    engine::PlayerPrefs::SetInt("SoundPreference", 0);
    // The stored switch is read at the call itself, so the count stays at 2 though the manager was
    // not told of the change. A value cached in the manager would break this.
    Mgr().PlayButtonSound();
    EXPECT_EQ(recorder->Of(Kind::OneShot).size(), 2u);
}

TEST_F(SoundMgrTest, ToggleSoundFlipsTheSwitch) {
    Listen();
    // The switch is on when nothing is stored, so the first toggle turns it off.
    Mgr().ToggleSound();
    EXPECT_FALSE(Mgr().IsSoundOn());
    EXPECT_TRUE(Sfx().mute());
    Mgr().ToggleSound();
    EXPECT_TRUE(Mgr().IsSoundOn());
    EXPECT_FALSE(Sfx().mute());
    EXPECT_EQ(events, (std::vector<std::string>{"sound:0", "sound:1"}));
}

TEST_F(SoundMgrTest, AOneShotOnAGivenPlayerAndStopSoundOnTheEffectPlayer) {
    AudioSource* own = engine::GameObject::Create("Own")->AddComponent<AudioSource>();
    SoundMgr::Sound wrong = Track("wrong", 0.3);
    Mgr().PlayOneShot(*own, wrong);
    ASSERT_EQ(recorder->Of(Kind::OneShot, own).size(), 1u);

    // This reaches the manager's effect player alone. The player passed in by the caller gets no
    // Stop entry.
    Mgr().StopSound();
    auto stops = recorder->Of(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].sourceName, "Sfx source");
}

TEST_F(SoundMgrTest, CrossFadeToTheActiveTrackDoesNothing) {
    SoundMgr::Sound bgm = Track("bgm");
    Mgr().PlayMusic(bgm, true);
    // Removes the entries of the first start, so anything recorded from here on would come from
    // the cross-fade.
    recorder->Clear();
    Mgr().PlayCrossFadeMusic(bgm, 2);
    Seconds(1);
    EXPECT_TRUE(recorder->Entries().empty());
    EXPECT_TRUE(Bgm1().isPlaying());
}

TEST_F(SoundMgrTest, CrossFadeFadesLinearlyAndStopsTheOldTrackAfterTheDuration) {
    SoundMgr::Sound bgm = Track("bgm");
    SoundMgr::Sound other = Track("other");
    Mgr().PlayMusic(bgm, true);
    Frames(1);
    // The first player holds bgm, so the new track starts on the second one, and that is the
    // active player from now on.
    Mgr().PlayCrossFadeMusic(other, 2);
    ASSERT_EQ(Bgm2().clip()->name(), "other");
    EXPECT_TRUE(Bgm2().isPlaying());
    EXPECT_TRUE(Bgm2().loop) << "kept from Init";

    for (double at : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(at);
        Seconds(0.5);
        // The fade lasts 2 s, so after 0.5 s the new track is at 0.25 and the old one at 0.75. The
        // two always add up to 1.
        EXPECT_NEAR(Bgm2().volume(), at / 2, 0.01);
        EXPECT_NEAR(Bgm1().volume(), 1 - at / 2, 0.01);
        EXPECT_TRUE(Bgm1().isPlaying());
    }
    Seconds(0.5);
    // Two spare frames let the fade reach its end, where the volumes become exactly 1 and 0 and
    // the old player stops.
    Frames(2);
    EXPECT_EQ(Bgm2().volume(), 1.0f);
    EXPECT_EQ(Bgm1().volume(), 0.0f);
    EXPECT_FALSE(Bgm1().isPlaying());
    EXPECT_TRUE(Bgm2().isPlaying());

    // The fade moved the volumes one way only.
    float last = 0;
    for (const auto& e : recorder->Of(Kind::Volume, &Bgm2())) {
        EXPECT_GE(e.volume, last);
        last = e.volume;
    }
    // The second player is now the active one: the same track is left alone, the first
    // comes back in a fade of its own.
    Mgr().PlayCrossFadeMusic(other, 2);
    EXPECT_FALSE(Bgm1().isPlaying());
    // bgm is no longer on the active player, so this fades it in on the first one while the second
    // fades out and stops within the 1.1 s.
    Mgr().PlayCrossFadeMusic(bgm, 1);
    EXPECT_TRUE(Bgm1().isPlaying());
    Seconds(1.1);
    EXPECT_EQ(Bgm1().volume(), 1.0f);
    EXPECT_FALSE(Bgm2().isPlaying());
}

// A second fade half way through the first: the first gives way, and the second goes on from the
// volumes that it left, so no player jumps and the first's end cannot stop what the second fades.
TEST_F(SoundMgrTest, ACrossFadeDuringAnotherTakesOverFromTheVolumesAsTheyAre) {
    SoundMgr::Sound bgm = Track("bgm");
    SoundMgr::Sound other = Track("other");
    SoundMgr::Sound third = Track("third");
    Mgr().PlayMusic(bgm, true);
    Frames(1);
    Mgr().PlayCrossFadeMusic(other, 2);
    // Half of the 2 s fade, so both players stand at about 0.5 when the next one begins.
    Seconds(1);
    ASSERT_NEAR(Bgm2().volume(), 0.5, 0.01);
    ASSERT_NEAR(Bgm1().volume(), 0.5, 0.01);
    // Cleared so that the one-way checks at the end see the volumes of the second fade alone.
    recorder->Clear();

    // The players swap roles again: the first, which was fading out, takes the third track and
    // rises from 0.5, while the second falls from 0.5. The clip changes at once, but the volume
    // does not jump.
    Mgr().PlayCrossFadeMusic(third, 2);
    ASSERT_EQ(Bgm1().clip()->name(), "third");
    EXPECT_TRUE(Bgm1().isPlaying());
    for (double at : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(at);
        Seconds(0.5);
        // After 0.5 s of the second fade the first player is at 0.5 + 0.5 * 0.25 = 0.625 and the
        // second at 0.5 * 0.75 = 0.375.
        EXPECT_NEAR(Bgm1().volume(), 0.5 + 0.5 * at / 2, 0.01);
        EXPECT_NEAR(Bgm2().volume(), 0.5 * (1 - at / 2), 0.01);
        EXPECT_TRUE(Bgm1().isPlaying());
        EXPECT_TRUE(Bgm2().isPlaying()) << "still fading out";
    }
    Seconds(0.5);
    Frames(2);
    EXPECT_EQ(Bgm1().volume(), 1.0f);
    EXPECT_EQ(Bgm2().volume(), 0.0f);
    EXPECT_TRUE(Bgm1().isPlaying());
    EXPECT_FALSE(Bgm2().isPlaying());

    // Starts at the top because these volumes must not rise; for the first player below it starts
    // at 0, as those must not fall.
    float last = 1;
    for (const auto& e : recorder->Of(Kind::Volume, &Bgm2())) {
        EXPECT_LE(e.volume, last) << "the track fading out never comes back up";
        last = e.volume;
    }
    last = 0;
    for (const auto& e : recorder->Of(Kind::Volume, &Bgm1())) {
        EXPECT_GE(e.volume, last);
        last = e.volume;
    }
}

TEST_F(SoundMgrTest, CrossFadeWhilePausedResumesBothPlayers) {
    SoundMgr::Sound bgm = Track("bgm");
    SoundMgr::Sound other = Track("other");
    Mgr().PlayMusic(bgm, true);
    Mgr().PauseMusic();
    // The fade needs both players running, so the paused one is started again and the manager
    // counts as playing.
    Mgr().PlayCrossFadeMusic(other, 2);
    EXPECT_TRUE(Bgm1().isPlaying()) << "the old track fades out audibly";
    EXPECT_TRUE(Bgm2().isPlaying());
    // Playing again: a pause pauses both.
    Mgr().PauseMusic();
    EXPECT_FALSE(Bgm1().isPlaying());
    EXPECT_FALSE(Bgm2().isPlaying());
}

TEST_F(SoundMgrTest, ACrossFadeOfNoDurationSwitchesAtOnce) {
    SoundMgr::Sound bgm = Track("bgm");
    SoundMgr::Sound other = Track("other");
    Mgr().PlayMusic(bgm, true);
    // With no duration both volumes have their final values before the call returns, which also
    // avoids a division by zero time. The old player is stopped by the next frame.
    Mgr().PlayCrossFadeMusic(other, 0);
    EXPECT_EQ(Bgm2().volume(), 1.0f);
    EXPECT_EQ(Bgm1().volume(), 0.0f);
    Frames(1);
    EXPECT_FALSE(Bgm1().isPlaying());
}

TEST_F(SoundMgrTest, MusicWithoutAClipIsAWarning) {
    testing_support::LogCapture log;
    // A default record has no clip. Each of the two calls logs one warning and starts nothing.
    Mgr().PlayMusic(SoundMgr::Sound{}, true);
    Mgr().PlayCrossFadeMusic(SoundMgr::Sound{}, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(recorder->Of(Kind::Play).empty());
}

TEST_F(SoundMgrTest, AutoVolumeMakesEachOverlappingCopyQuieter) {
    SoundMgr::Sound hit = Track("hit", 1.0);
    ASSERT_EQ(hit.simultaneousPlayCount, 0);
    for (int i = 0; i < 3; ++i)
        Mgr().PlayAutoVolume(hit);
    EXPECT_EQ(hit.simultaneousPlayCount, 3);
    auto shots = recorder->Of(Kind::OneShot, &Sfx());
    ASSERT_EQ(shots.size(), 3u);
    // Each call raises the count and plays at 1 divided by it: 1, then 1/2, then 1/3. The copies
    // already playing keep their volume.
    EXPECT_FLOAT_EQ(shots[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(shots[1].volume, 1.0f / 2);
    EXPECT_FLOAT_EQ(shots[2].volume, 1.0f / 3);

    // Each copy counts for 0.7 of the clip's length.
    Seconds(0.65);
    // The clip lasts 1 s, so a copy counts for 0.7 s. At 0.65 s all three still count, and at 0.75
    // s none does.
    EXPECT_EQ(hit.simultaneousPlayCount, 3);
    Seconds(0.1);
    EXPECT_EQ(hit.simultaneousPlayCount, 0);
}

TEST_F(SoundMgrTest, AutoVolumeCountsAtMostTheLimitOfCopies) {
    SoundMgr::Sound hit = Track("hit", 1.0);
    Mgr().maxSimultaneousSounds = 2;
    for (int i = 0; i < 4; ++i)
        Mgr().PlayAutoVolume(hit);
    // The third and fourth calls find the count at the limit of 2 and play nothing, and they do
    // not raise the count either.
    EXPECT_EQ(recorder->Of(Kind::OneShot).size(), 2u);
    EXPECT_EQ(hit.simultaneousPlayCount, 2);

    // A record left at its starting count of 1 starts at half volume.
    SoundMgr::Sound fresh{SilentClip("fresh", 1.0)};
    Mgr().maxSimultaneousSounds = 7;
    Mgr().PlayAutoVolume(fresh);
    EXPECT_FLOAT_EQ(recorder->Of(Kind::OneShot).back().volume, 0.5f);
    Seconds(1);
    EXPECT_EQ(hit.simultaneousPlayCount, 0);
    // A copy takes back just what it added, so this record returns to its starting 1 and not to 0.
    EXPECT_EQ(fresh.simultaneousPlayCount, 1);
}

TEST_F(SoundMgrTest, AutoVolumeIgnoresTheSwitchAndIsSilencedByTheMute) {
    SoundMgr::Sound hit = Track("hit", 1.0);
    Mgr().SetSoundOn(false);
    // Unlike PlayOneShot, this still sends the effect with the switch off. The muted player is
    // what keeps it silent, as the recorded entry shows.
    Mgr().PlayAutoVolume(hit);
    auto shots = recorder->Of(Kind::OneShot, &Sfx());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].mute);
}

}  // namespace
