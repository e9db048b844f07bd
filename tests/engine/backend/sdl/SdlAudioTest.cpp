/*
 * Plays clips through AudioSource on a real SdlAudio, using SDL's dummy and disk drivers, and asks
 * SDL_mixer, /proc or the written file what happened. SDL picks its driver from the environment,
 * so the variable is set before a backend is built. The backend is installed process-wide through
 * Audio::Install, and teardown destroys the engine before uninstalling it, so that sources go
 * while their backend is still there. The checks cover channels, volume, resting, late opening,
 * and missing devices or files.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/ToneOgg.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"

namespace {

using engine::AudioSource;
using engine::LogLevel;
using testing_support::SilentClip;

// The mixer as SDL_mixer itself reports it, so the test does not trust the backend's own books.
struct Mixer {
    // A channel of -1 asks about all channels together. SDL_mixer counts a paused channel as
    // playing, so a pause raises Paused without lowering Playing.
    static int Playing() { return Mix_Playing(-1); }
    static int Paused() { return Mix_Paused(-1); }
    // The volumes of the channels that are playing, in channel order.
    static std::vector<int> Volumes() {
        std::vector<int> volumes;
        // Passing -1 only reads the number of channels; a count of 0 or more would resize the pool
        // and could cut sounds off. The -1 given to Mix_Volume below likewise reads without
        // setting.
        const int channels = Mix_AllocateChannels(-1);
        for (int ch = 0; ch < channels; ++ch) {
            if (Mix_Playing(ch))
                volumes.push_back(Mix_Volume(ch, -1));
        }
        return volumes;
    }
};

// The dummy driver opens a device that consumes samples in real time without a sound card, so
// these tests run the real mixer on CI.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() { engine::Audio::Install(audio); }
    ~SdlAudioTest() override {
        // The engine goes first, so its sources are destroyed while the backend is still
        // installed. Left to the members' own order, it would go only after the uninstall below.
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    AudioSource* MakeSource(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }

    // The order of these members matters. The driver variable must be set and the log capturing
    // before the backend is built, because its constructor opens the device and may warn.
    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::LogCapture log;
    std::shared_ptr<engine::SdlAudio> audio = std::make_shared<engine::SdlAudio>();
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
    // The device consumes samples in real time, so five seconds keeps the clip sounding well past
    // the end of a test's checks.
    std::shared_ptr<engine::AudioClip> longClip = SilentClip("long", 5);
};

TEST_F(SdlAudioTest, TheDummyDeviceOpensWithoutWarnings) {
    EXPECT_TRUE(audio->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Mixer::Playing(), 0);
}

TEST_F(SdlAudioTest, EachPlayerHasAChannelOfItsOwnAndOneShotsTakeOthers) {
    AudioSource* first = MakeSource("First");
    AudioSource* second = MakeSource("Second");
    first->SetClip(longClip);
    second->SetClip(longClip);
    first->Play();
    second->Play();
    EXPECT_EQ(Mixer::Playing(), 2);

    first->PlayOneShot(longClip);
    first->PlayOneShot(longClip);
    second->PlayOneShot(longClip);
    // Two clips and three one-shots. The first player owns three of these five, so its Stop leaves
    // two.
    EXPECT_EQ(Mixer::Playing(), 5);

    // Stopping one player cuts its clip and its own one-shots only.
    first->Stop();
    EXPECT_EQ(Mixer::Playing(), 2);
    second->Stop();
    EXPECT_EQ(Mixer::Playing(), 0);
}

TEST_F(SdlAudioTest, PlayingAgainReusesThePlayersChannel) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(longClip);
    source->Play();
    source->Play();
    source->Play();
    // Three channels would be playing here if each Play had taken a new one.
    EXPECT_EQ(Mixer::Playing(), 1);
}

TEST_F(SdlAudioTest, PauseAndUnPauseCoverTheClipAndItsOneShots) {
    AudioSource* source = MakeSource("Player");
    AudioSource* other = MakeSource("Other");
    source->SetClip(longClip);
    source->Play();
    source->PlayOneShot(longClip);
    other->PlayOneShot(longClip);
    source->Pause();
    // The player's clip and its one-shot; the other player's one-shot runs on.
    EXPECT_EQ(Mixer::Paused(), 2);
    source->UnPause();
    EXPECT_EQ(Mixer::Paused(), 0);
    EXPECT_EQ(Mixer::Playing(), 3);
}

TEST_F(SdlAudioTest, VolumeAndMuteReachTheClipAndScaledOneShots) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(longClip);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(longClip, 0.5f);
    // SDL_mixer volumes run from 0 to 128. The clip gets 0.5 * 128 = 64, and the one-shot
    // multiplies in its own scale: 0.5 * 0.5 * 128 = 32.
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{64, 32}));

    source->SetVolume(1);
    // The one-shot follows a change made after it started but keeps its scale of 0.5, so it ends
    // at 64 and not at 128.
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{128, 64}));
    source->SetMute(true);
    // Two entries remain because a muted channel goes on playing at volume 0. Unmuting therefore
    // only has to restore the volumes, with no restart.
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{0, 0}));
    source->SetMute(false);
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{128, 64}));
}

TEST_F(SdlAudioTest, ChannelsGrowWhenPlayersAndOneShotsRunOut) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) {
        sources.push_back(MakeSource("Player"));
        sources.back()->SetClip(longClip);
        sources.back()->Play();
    }
    for (int i = 0; i < 30; ++i)
        sources[0]->PlayOneShot(longClip);
    // Twelve clips and thirty one-shots, far beyond the eight channels SDL_mixer starts with. A
    // sound dropped for want of a channel would lower this number.
    EXPECT_EQ(Mixer::Playing(), 42);
    // Every player still has its own channel: stopping one silences exactly one.
    sources[11]->Stop();
    EXPECT_EQ(Mixer::Playing(), 41);
}

TEST_F(SdlAudioTest, ADestroyedPlayersChannelIsFreedAndSilenced) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(longClip);
    source->Play();
    source->PlayOneShot(longClip);
    engine::GameObject::Destroy(source->gameObject());
    engineOwner->Frame(1.0 / 60, nullptr);
    // Both the clip and the one-shot must be gone. A channel left running would go on sounding
    // with no player to stop it.
    EXPECT_EQ(Mixer::Playing(), 0);
}

// The wake-ups of SDL's audio thread (every thread named for it) so far.
long AudioThreadWakeUps() {
    long total = 0;
    // Linux shows each thread of the process as a folder here, with its name in comm. The kernel
    // cuts that name to 15 characters, so the test below compares only the start: rfind with
    // position 0 can match nowhere else.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) != 0)
            continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            // A thread that waits for its next buffer adds voluntary switches and one that is
            // pushed off the processor adds nonvoluntary ones; a thread at rest adds neither.
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                // Takes what follows the colon; stol skips the tab before the number, so
                // "voluntary_ctxt_switches:\t12" adds 12.
                total += std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return total;
}

// The wake-ups of the audio thread over a tenth of a second: the device writes a buffer every
// 23 ms while it runs.
long WakeUpsOverATenth() {
    // The counters run from the start of the thread, so only the difference tells about this
    // interval. At 23 ms a buffer, a running device has time for about four writes in it.
    const long before = AudioThreadWakeUps();
    SDL_Delay(100);
    return AudioThreadWakeUps() - before;
}

TEST_F(SdlAudioTest, TheDeviceRestsWhileNothingIsAudible) {
    AudioSource* music = MakeSource("Music");
    music->SetClip(longClip);
    music->Play();
    // Proves that the measurement can see a running device. Without this, the zeros expected below
    // could also come from a thread that was never found.
    ASSERT_GT(WakeUpsOverATenth(), 0) << "a clip that sounds keeps the device writing";

    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*make)(AudioSource&);
        bool audible;
    };
    // The rows run in order on one source, and each starts from the state the last one left. The
    // one-shot row, for instance, needs the clip still paused by the row before it, so rows cannot
    // be moved or dropped freely.
    const Case cases[] = {
        {"muted", [](AudioSource& s) { s.SetMute(true); }, false},
        {"unmuted", [](AudioSource& s) { s.SetMute(false); }, true},
        {"at volume 0", [](AudioSource& s) { s.SetVolume(0); }, false},
        {"at full volume", [](AudioSource& s) { s.SetVolume(1); }, true},
        {"paused", [](AudioSource& s) { s.Pause(); }, false},
        {"with a one-shot over the pause", [](AudioSource& s) { s.PlayOneShot(s.clip()); }, true},
        {"stopped with its one-shot", [](AudioSource& s) { s.Stop(); }, false},
        {"played again", [](AudioSource& s) { s.Play(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(*music);
        // Gives a buffer already under way, 23 ms long, time to finish, so that its wake-up is not
        // counted against a resting device.
        SDL_Delay(30);
        if (c.audible)
            EXPECT_GT(WakeUpsOverATenth(), 0);
        else
            EXPECT_EQ(WakeUpsOverATenth(), 0);
    }
    // Calls on this thread go through while it rests, and the device closes.
    music->SetMute(true);
    EXPECT_EQ(Mixer::Playing(), 1);
}

TEST_F(SdlAudioTest, OggVorbisClipsDecodeAndPlay) {
    auto tone = engine::AudioClip::FromBytes("tone", audiotest::ToneOgg());
    ASSERT_NE(tone, nullptr);
    AudioSource* source = MakeSource("Player");
    source->SetClip(tone);
    source->Play();
    EXPECT_EQ(Mixer::Playing(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudioTest, AClipTheMixerCannotDecodeWarnsOnceAndPlaysSilently) {
    std::vector<uint8_t> bytes = testing_support::WavBytes(0.5);
    bytes[20] = 0x42;  // an encoding no decoder knows; the headers still give the length
    auto odd = engine::AudioClip::FromBytes("odd", bytes);
    ASSERT_NE(odd, nullptr);
    AudioSource* source = MakeSource("Player");
    source->SetClip(odd);
    source->Play();
    source->PlayOneShot(odd);
    source->Play();
    EXPECT_EQ(Mixer::Playing(), 0);
    // Three attempts, two as the clip and one as a one-shot, share a single warning: it is given
    // for the clip, not for each call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("odd"));
    EXPECT_TRUE(source->isPlaying()) << "the player keeps its state on the frame clock";
}

TEST(SdlAudioFallbackTest, WithoutADeviceOneWarningAndSilence) {
    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    testing_support::LogCapture log;
    auto audio = std::make_shared<engine::SdlAudio>();
    EXPECT_FALSE(audio->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("without sound"));

    engine::Audio::Install(audio);
    {
        // The inner scope ends the engine, and the source with it, before the backend is
        // uninstalled below.
        engine::Engine engine;
        auto* source = engine::GameObject::Create("Player")->AddComponent<AudioSource>();
        source->SetClip(SilentClip("clip", 0.5));
        source->Play();
        source->PlayOneShot(source->clip());
        source->SetVolume(0.5f);
        source->Pause();
        source->UnPause();
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
    }
    engine::Audio::Install(nullptr);
    // Still the one from construction: playing, pausing and changing the volume without a device
    // added none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Opening later: the mixer is not loaded until Open, and what was asked before then is kept.
class SdlAudioLaterTest : public testing::Test {
protected:
    SdlAudioLaterTest() {
        // SDL_mixer stores a pause as the SDL clock's reading and takes 0 as "not paused", and the
        // clock reads 0 for the first millisecond of a process that has not used SDL before.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
        engine::Audio::Install(audio);
    }
    ~SdlAudioLaterTest() override {
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    AudioSource* Player(const char* name, double seconds, bool loop) {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(SilentClip(name, seconds));
        // Set before the callers play the source, so the first Play already knows whether to loop.
        source->loop = loop;
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engineOwner->Frame(1.0 / 60, nullptr);
    }

    // The device opens only in Open, so this variable has to last into the test body, as a fixture
    // member does.
    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::LogCapture log;
    std::shared_ptr<engine::SdlAudio> audio =
        std::make_shared<engine::SdlAudio>(engine::SdlAudio::Opening::Later);
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
};

TEST_F(SdlAudioLaterTest, OpenStartsWhatStillPlaysAndKeepsWhatIsPaused) {
    AudioSource* music = Player("Music", 30, true);
    AudioSource* paused = Player("Paused", 30, true);
    AudioSource* stopped = Player("Stopped", 30, true);
    AudioSource* ended = Player("Ended", 0.05, false);
    AudioSource* released = Player("Released", 30, true);
    for (AudioSource* source : {music, paused, stopped, ended, released})
        source->Play();
    paused->Pause();
    stopped->Stop();
    music->PlayOneShot(music->clip());
    engine::GameObject::Destroy(released->gameObject());
    // Six frames of 1/60 s make 0.1 s of engine time, past the 0.05 s of the clip that should end.
    // The looping clips are unaffected.
    Frames(6);
    EXPECT_FALSE(audio->IsOpen());

    audio->Open();
    ASSERT_TRUE(audio->IsOpen());
    // The music and the paused player; not the stopped one, the clip whose length has passed,
    // the released player or the one-shot from before.
    EXPECT_EQ(Mixer::Playing(), 2);
    // The paused player is given its channel already paused, which is why the UnPause below takes
    // effect in the mixer itself.
    EXPECT_EQ(Mixer::Paused(), 1);
    paused->UnPause();
    EXPECT_EQ(Mixer::Paused(), 0);

    audio->Open();
    EXPECT_EQ(Mixer::Playing(), 2) << "a second Open changes nothing";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudioLaterTest, AfterOpenItPlaysAsABackendOpenedAtOnce) {
    audio->Open();
    AudioSource* source = Player("Player", 30, true);
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_EQ(Mixer::Playing(), 2);
}

TEST(SdlAudioMissingFileTest, ALoadedClipWhoseFileWentAwayWarnsOnceAndIsSilent) {
    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "Sounds");
    engine::Files::WriteAllBytesAtomic(folder / "Sounds/music.wav", testing_support::WavBytes(2));
    engine::Files::WriteAllBytesAtomic(folder / "Sounds/click.wav", testing_support::WavBytes(0.1));
    // The root is needed only while the clips load, and is cleared before any check can leave the
    // test, so that later tests do not inherit it.
    engine::AssetStore::SetRoot(folder.Path());
    auto music = engine::AudioClip::Load("Sounds/music");
    auto click = engine::AudioClip::Load("Sounds/click");
    engine::AssetStore::SetRoot({});
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);
    // Removed only after both loads have succeeded, so the failure comes when the clips are
    // played, not when they are loaded.
    std::filesystem::remove(folder / "Sounds/music.wav");
    std::filesystem::remove(folder / "Sounds/click.wav");

    // Captured from here on, so the count at the end covers only the backend's opening and the
    // playing.
    testing_support::LogCapture log;
    auto audio = std::make_shared<engine::SdlAudio>();
    engine::Audio::Install(audio);
    {
        engine::Engine engine;
        auto* source = engine::GameObject::Create("Player")->AddComponent<AudioSource>();
        source->SetClip(music);
        // The music goes through Play and the click through PlayOneShot, twice each; a warning for
        // every call would make four and not two.
        source->Play();
        source->Play();
        source->PlayOneShot(click);
        source->PlayOneShot(click);
        EXPECT_EQ(Mixer::Playing(), 0);
        EXPECT_TRUE(source->isPlaying()) << "the player keeps its state on the frame clock";
    }
    engine::Audio::Install(nullptr);
    // One for the streamed music, one for the decoded click.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Sounds/music"));
    EXPECT_TRUE(log.Contains("Sounds/click"));
}

// SDL's disk driver writes what the device plays into a file, here much faster than real time,
// so a test can hear what a streamed clip sends: the device's own format, 16-bit stereo.
class SdlAudioDiskTest : public testing::Test {
protected:
    SdlAudioDiskTest() { engine::Audio::Install(audio); }
    ~SdlAudioDiskTest() override {
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    // A clip of one steady, loud sample value.
    static std::shared_ptr<engine::AudioClip> Steady(double seconds) {
        std::vector<uint8_t> wav = testing_support::WavBytes(seconds);
        // The samples follow the 44-byte header. The bytes 00 40 are 0x4000 in little-endian
        // order, or 16384, half of full scale, so the clip's frames are easily told from silence,
        // which is 0.
        for (size_t at = 44; at + 1 < wav.size(); at += 2) {
            wav[at] = 0x00;
            wav[at + 1] = 0x40;
        }
        return engine::AudioClip::FromBytes("steady", wav);
    }

    // Waits until the device has written `seconds` of sound, and gives its frames that are not
    // silent.
    size_t HeardFrames(double seconds) {
        Uint16 format = 0;
        int frequency = 0, channels = 0;
        // Mix_QuerySpec gives 0 when no device is open, and the arithmetic below holds only for
        // two-byte samples. In either case the result of 0 fails the callers' checks.
        if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS)
            return 0;
        // Frames times channels times two bytes a sample: 0.6 s at 44100 Hz in stereo is 26460 * 2
        // * 2 = 105840 bytes.
        const auto wanted = static_cast<uintmax_t>(seconds * frequency) * channels * 2;
        // Gives up after 2000 waits of 2 ms, about four seconds, and then counts whatever has been
        // written.
        for (int i = 0; i < 2000; ++i) {
            std::error_code ignored;
            if (std::filesystem::file_size(output, ignored) >= wanted)
                break;
            SDL_Delay(2);
        }
        auto bytes = engine::Files::ReadAllBytes(output);
        if (!bytes)
            return 0;
        size_t heard = 0;
        const size_t frameBytes = static_cast<size_t>(channels) * 2;
        // The device may still be writing while the file is read, so a frame cut short at the end
        // is left out.
        for (size_t at = 0; at + frameBytes <= bytes->size(); at += frameBytes) {
            int16_t left = 0;
            // Only the first sample of each frame is looked at, so the count is in frames, not
            // samples. Copying avoids reading an int16_t through a pointer to bytes.
            std::memcpy(&left, bytes->data() + at, 2);
            heard += left != 0 ? 1 : 0;
        }
        return heard;
    }
    // The rate the device really opened with, so expected frame counts follow it instead of
    // assuming one. It stays 0 if nothing is open.
    static int Frequency() {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        return frequency;
    }

    // Each of these needs the ones above it: the path comes from the folder, the variable from the
    // path, and the backend opens its device with all three variables in place.
    testing_support::TempFolder folder;
    const std::filesystem::path output = folder / "device.raw";
    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    testing_support::ScopedEnv file{"SDL_DISKAUDIOFILE", output.string()};
    testing_support::ScopedEnv delay{"SDL_DISKAUDIODELAY", "1"};
    testing_support::LogCapture log;
    std::shared_ptr<engine::SdlAudio> audio = std::make_shared<engine::SdlAudio>();
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
};

TEST_F(SdlAudioDiskTest, AStreamedClipSoundsForItsLengthOnce) {
    ASSERT_TRUE(audio->IsOpen());
    AudioSource* source = engine::GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(Steady(0.1));
    source->Play();
    // Waits for six times the clip's length, so a clip that wrongly repeated would be heard too.
    // At 44100 Hz one pass is 4410 frames, and the 5% allowed is about 220.
    const size_t heard = HeardFrames(0.6);
    const double expected = 0.1 * Frequency();
    EXPECT_NEAR(static_cast<double>(heard), expected, expected * 0.05);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudioDiskTest, ALoopingStreamedClipRunsOnIntoItsStart) {
    ASSERT_TRUE(audio->IsOpen());
    AudioSource* source = engine::GameObject::Create("Player")->AddComponent<AudioSource>();
    source->loop = true;
    source->SetClip(Steady(0.1));
    source->Play();
    // Far more than one pass, with no silent gap at the seams.
    const size_t heard = HeardFrames(0.6);
    // At 44100 Hz this asks for more than 17640 frames, where a single pass gives 4410. Staying
    // below the full 0.6 s leaves room for silence written before the clip began.
    EXPECT_GT(static_cast<double>(heard), 0.4 * Frequency());
    source->Stop();
}

}  // namespace
