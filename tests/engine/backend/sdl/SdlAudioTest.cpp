#include "engine/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/ToneOgg.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/WavBytes.h"

namespace {

using engine::AudioSource;
using engine::LogLevel;
using testing_support::SilentClip;

// The mixer as SDL_mixer itself reports it, so the test does not trust the backend's own books.
struct Mixer {
    static int Playing() { return Mix_Playing(-1); }
    static int Paused() { return Mix_Paused(-1); }
    // The volumes of the channels that are playing, in channel order.
    static std::vector<int> Volumes() {
        std::vector<int> volumes;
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
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    AudioSource* MakeSource(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }

    testing_support::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::LogCapture log;
    std::shared_ptr<engine::SdlAudio> audio = std::make_shared<engine::SdlAudio>();
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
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
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{64, 32}));

    source->SetVolume(1);
    EXPECT_EQ(Mixer::Volumes(), (std::vector<int>{128, 64}));
    source->SetMute(true);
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
    EXPECT_EQ(Mixer::Playing(), 0);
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
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
