#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "tests/engine/audio/ToneOgg.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"

namespace {

using audiotest::ToneOgg;
using engine::AudioClip;
using engine::LogLevel;
using testing_support::WavBytes;

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(AudioClipTest, WavLengthComesFromTheFormatAndTheDataSize) {
    struct Case {
        double seconds;
        int frequency;
        int channels;
    };
    for (const Case& c :
         {Case{0.5, 8000, 1}, Case{1.25, 22050, 2}, Case{0.01, 44100, 1}, Case{0, 8000, 1}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.frequency) + " Hz x" +
                     std::to_string(c.channels));
        auto clip = AudioClip::FromBytes("tone", WavBytes(c.seconds, c.frequency, c.channels));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->format(), AudioClip::Format::Wav);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_NEAR(clip->length(), c.seconds, 1.0 / c.frequency);
    }
}

TEST(AudioClipTest, WavChunksBeforeTheFormatAreSkippedWithTheirPadding) {
    std::vector<uint8_t> wav = WavBytes(0.5);
    // An odd-sized LIST chunk, padded to an even size as RIFF requires, after "WAVE".
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    wav.insert(wav.begin() + 12, list.begin(), list.end());
    auto clip = AudioClip::FromBytes("listed", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

TEST(AudioClipTest, ACutWavCountsOnlyTheSamplesThatAreThere) {
    std::vector<uint8_t> wav = WavBytes(1.0);
    wav.resize(44 + 8000);  // half of the 16000 data bytes
    auto clip = AudioClip::FromBytes("cut", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);

    // A streaming writer leaves the size open.
    std::vector<uint8_t> open = WavBytes(0.25);
    PutU32(open, 40, 0xFFFFFFFF);
    clip = AudioClip::FromBytes("open", open);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
}

TEST(AudioClipTest, OggVorbisLengthComesFromTheLastPage) {
    auto clip = AudioClip::FromBytes("tone", ToneOgg());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), AudioClip::Format::OggVorbis);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

TEST(AudioClipTest, DamagedFilesGiveNoClipAndOneWarning) {
    std::vector<uint8_t> noFormat = WavBytes(0.1);
    noFormat[12] = 'x';  // "fmt " becomes an unknown chunk, so the data comes without a format
    std::vector<uint8_t> noData = WavBytes(0.1);
    noData.resize(36);
    std::vector<uint8_t> zeroRate = WavBytes(0.1);
    PutU32(zeroRate, 28, 0);
    std::vector<uint8_t> notVorbis = ToneOgg();
    notVorbis[29] = 'X';  // "vorbis" in the identification header
    std::vector<uint8_t> oggHeaderOnly = ToneOgg();
    oggHeaderOnly.resize(20);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"riff only", {'R', 'I', 'F', 'F'}},
        {"data before format", noFormat},
        {"no data chunk", noData},
        {"zero byte rate", zeroRate},
        {"ogg, not vorbis", notVorbis},
        {"ogg cut inside its first page", oggHeaderOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_EQ(AudioClip::FromBytes(c.name, c.bytes), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(c.name));
    }
}

TEST(AudioClipTest, AnOggCutAnywhereNeverReadsPastItsEnd) {
    const std::vector<uint8_t> ogg = ToneOgg();
    testing_support::LogCapture quiet;
    for (size_t size = 0; size < ogg.size(); size += 97) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(size));
        auto clip = AudioClip::FromBytes("cut", cut);
        if (clip) {
            EXPECT_LE(clip->length(), 0.5f + 1e-3f);
        }
    }
}

class AudioClipLoadTest : public testing::Test {
protected:
    AudioClipLoadTest() {
        std::filesystem::create_directories(root / "Sounds");
        engine::Files::WriteAllBytesAtomic(root / "Sounds/click.wav", WavBytes(0.1));
        engine::Files::WriteAllBytesAtomic(root / "Sounds/tone.ogg", ToneOgg());
        engine::AssetStore::SetRoot(root);
    }
    ~AudioClipLoadTest() override { engine::AssetStore::SetRoot({}); }

    testing_support::TempFolder folder;
    const std::filesystem::path root = folder / "assets";
    testing_support::LogCapture log;
};

TEST_F(AudioClipLoadTest, LoadsWavOrOggByThePathWithoutExtension) {
    auto click = AudioClip::Load("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Sounds/click");
    EXPECT_EQ(click->format(), AudioClip::Format::Wav);

    auto tone = AudioClip::Load("Sounds/tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->format(), AudioClip::Format::OggVorbis);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AudioClipLoadTest, AMissingSoundOrAPathOutOfTheFolderIsAWarning) {
    engine::Files::WriteAllBytesAtomic(folder / "outside.wav", WavBytes(0.1));
    for (const char* path : {"Sounds/none", "../outside", "/Sounds/click", ""}) {
        SCOPED_TRACE(path);
        log.lines.clear();
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

}  // namespace
