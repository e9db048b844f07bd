/*
 * Checks how AudioClip reads WAV and Ogg Vorbis data: length, rate and channels, where plain PCM
 * samples lie for streaming, and the refusal of damaged input with a null clip and one warning.
 * The first tests pass byte vectors to FromBytes, many of them patched at fixed offsets of the 44
 * byte header that WavBytes writes. The AudioClipLoadTest fixture writes real files below a
 * temporary asset root and goes through Load, which keeps the path of the file in place of its
 * bytes.
 */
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

// Overwrites four bytes in little-endian order, as RIFF stores its numbers. It does not grow the
// vector, so at + 4 must not exceed its size.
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
    // The last case holds no samples at all; that is a valid clip of length zero, not a damaged
    // one.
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
        // A length may be off by one sample, since a duration need not be a whole number of
        // samples.
        EXPECT_NEAR(clip->length(), c.seconds, 1.0 / c.frequency);
    }
}

TEST(AudioClipTest, WavChunksBeforeTheFormatAreSkippedWithTheirPadding) {
    std::vector<uint8_t> wav = WavBytes(0.5);
    // An odd-sized LIST chunk, padded to an even size as RIFF requires, after "WAVE".
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 12 is just past "RIFF", the size and "WAVE". The chunk takes 8 bytes of header, 3 of
    // data and 1 of padding; a reader that moved on by 11 would look for the next chunk one byte
    // early and miss "fmt ".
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
    // The header still claims 16000 bytes, which would give a full second. The 8000 that are
    // present, at 16000 bytes per second, give half of one.
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);

    // A streaming writer leaves the size open.
    std::vector<uint8_t> open = WavBytes(0.25);
    // Offset 40 holds the size of the data chunk. Taken at its word, this value would mean about
    // 74 hours of sound, so the reader has to fall back on the bytes that are there.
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
    // Each Ogg page header carries a running sample position. Half a second at 8000 Hz means about
    // 4000 samples at the last page.
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

// A WAV of 0.25 s at 8000 Hz, mono, with this format tag and sample size; `extensible` wraps the
// tag in WAVE_FORMAT_EXTENSIBLE's sub-format as newer writers do.
std::vector<uint8_t> WavOfFormat(uint16_t tag, int bits, bool extensible = false) {
    std::vector<uint8_t> wav = WavBytes(0.25);
    const uint32_t blockAlign = static_cast<uint32_t>(bits / 8);
    // Bytes 20 and 21 hold the format tag, low byte first, so the extensible tag 0xFFFE is written
    // as FE, FF. The fields patched below are the byte rate at 28, the bytes per sample at 32 and
    // the bits per sample at 34. For the last two the low byte is enough, as the values stay below
    // 256.
    wav[20] = static_cast<uint8_t>(extensible ? 0xFE : tag);
    wav[21] = static_cast<uint8_t>(extensible ? 0xFF : tag >> 8);
    PutU32(wav, 28, 8000 * blockAlign);
    wav[32] = static_cast<uint8_t>(blockAlign);
    wav[34] = static_cast<uint8_t>(bits);
    // A quarter second at 8000 Hz is 2000 samples, so 24 bits give 6000 bytes. The resize cuts the
    // samples or fills up with zeros to match.
    const uint32_t dataSize = 2000 * blockAlign;
    wav.resize(44 + dataSize);
    PutU32(wav, 40, dataSize);
    if (extensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID, whose first two bytes are
        // the plain tag.
        std::vector<uint8_t> extra(24, 0);
        // Counts the bytes that follow this two byte field: 24 in all, less 2.
        extra[0] = 22;
        extra[2] = static_cast<uint8_t>(bits);
        extra[8] = static_cast<uint8_t>(tag);
        extra[9] = static_cast<uint8_t>(tag >> 8);
        // The format chunk starts at 12 and its 16 byte body ends at 36, so the extension goes
        // there and the body grows to 40. This has to follow the patches above, because it moves
        // the data size away from offset 40 and the samples from 44 to 68.
        wav.insert(wav.begin() + 36, extra.begin(), extra.end());
        PutU32(wav, 16, 40);
    }
    // The RIFF size leaves out the first 8 bytes of the file. It is written last, when the total
    // is final.
    PutU32(wav, 4, static_cast<uint32_t>(wav.size() - 8));
    return wav;
}

TEST(AudioClipTest, PlainPcmWavSaysWhereItsSamplesAre) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool streamable;
        int bits;
        bool isFloat;
        uint64_t dataOffset;
    };
    const std::vector<Case> cases = {
        {"16-bit", WavOfFormat(1, 16), true, 16, false, 44},
        {"8-bit", WavOfFormat(1, 8), true, 8, false, 44},
        {"32-bit", WavOfFormat(1, 32), true, 32, false, 44},
        {"float", WavOfFormat(3, 32), true, 32, true, 44},
        {"extensible 16-bit", WavOfFormat(1, 16, true), true, 16, false, 68},
        {"24-bit", WavOfFormat(1, 24), false, 0, false, 0},
        {"64-bit float", WavOfFormat(3, 64), false, 0, false, 0},
        {"ADPCM", WavOfFormat(2, 16), false, 0, false, 0},
        {"Ogg Vorbis", ToneOgg(), false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromBytes(c.name, c.bytes);
        ASSERT_NE(clip, nullptr);
        // A format that cannot be streamed is no failure: the clip exists, and only its pcm
        // description is absent.
        ASSERT_EQ(clip->pcm().has_value(), c.streamable);
        if (!c.streamable)
            continue;
        EXPECT_NEAR(clip->length(), 0.25, 1e-3);
        EXPECT_EQ(clip->pcm()->bitsPerSample, c.bits);
        EXPECT_EQ(clip->pcm()->isFloat, c.isFloat);
        // The extensible case adds up as 12 bytes of RIFF header, 8 + 40 of format chunk and 8 of
        // data header, which makes 68.
        EXPECT_EQ(clip->pcm()->dataOffset, c.dataOffset);
        EXPECT_EQ(clip->pcm()->dataSize, 2000u * static_cast<uint64_t>(c.bits / 8));
    }
}

TEST(AudioClipTest, ACutPcmWavStreamsOnlyWhatIsThere) {
    std::vector<uint8_t> wav = WavBytes(1.0);
    wav.resize(44 + 8001);
    auto clip = AudioClip::FromBytes("cut", wav);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->pcm());
    // The count is not rounded down to whole 16-bit samples, so code that streams the data must
    // expect an odd last byte.
    EXPECT_EQ(clip->pcm()->dataSize, 8001u);
}

TEST(AudioClipTest, DamagedFilesGiveNoClipAndOneWarning) {
    std::vector<uint8_t> noFormat = WavBytes(0.1);
    noFormat[12] = 'x';  // "fmt " becomes an unknown chunk, so the data comes without a format
    std::vector<uint8_t> noData = WavBytes(0.1);
    // The first 36 bytes end exactly with the format chunk, so the format is complete but no data
    // chunk follows.
    noData.resize(36);
    std::vector<uint8_t> zeroRate = WavBytes(0.1);
    // Offset 28 is the byte rate; with a zero there, dividing the data size by it gives no usable
    // length.
    PutU32(zeroRate, 28, 0);
    std::vector<uint8_t> notVorbis = ToneOgg();
    // The first page has a 27 byte header, one segment length and the packet type at 28, which
    // puts the codec name at 29.
    notVorbis[29] = 'X';  // "vorbis" in the identification header
    std::vector<uint8_t> oggHeaderOnly = ToneOgg();
    // Shorter than the 27 bytes that every Ogg page header takes.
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
        // Created anew for each case, so the count below covers this case alone.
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
        // A cut stream may be refused or accepted. If it is accepted, it must not claim to be
        // longer than the whole tone of half a second.
        if (clip) {
            EXPECT_LE(clip->length(), 0.5f + 1e-3f);
        }
    }
}

// Gives each test an asset root with one WAV and one Ogg file in it, and a log capture that stays
// on for the whole test.
class AudioClipLoadTest : public testing::Test {
protected:
    AudioClipLoadTest() {
        std::filesystem::create_directories(root / "Sounds");
        engine::Files::WriteAllBytesAtomic(root / "Sounds/click.wav", WavBytes(0.1));
        engine::Files::WriteAllBytesAtomic(root / "Sounds/tone.ogg", ToneOgg());
        engine::AssetStore::SetRoot(root);
    }
    // The root is static state shared by all tests, so it is reset here. The destructor body runs
    // before the members go, so the temporary folder still exists at this point.
    ~AudioClipLoadTest() override { engine::AssetStore::SetRoot({}); }

    testing_support::TempFolder folder;
    // Built from folder, so it must be declared after it.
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
    // The two sounds have different extensions, and looking for one that is not there must not be
    // logged when the other is found.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AudioClipLoadTest, ALoadedClipKeepsItsFileNotItsBytes) {
    // Music far longer than the headers: only they are read, and the clip holds no samples.
    engine::Files::WriteAllBytesAtomic(root / "Sounds/music.wav", WavBytes(30, 22050));
    engine::Files::WriteAllBytesAtomic(root / "Sounds/long.ogg", ToneOgg());
    struct Case {
        const char* path;
        const char* file;
        float length;
    };
    for (const Case& c : {Case{"Sounds/music", "Sounds/music.wav", 30},
                          Case{"Sounds/long", "Sounds/long.ogg", 0.5f}}) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClip::Load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->bytes().empty());
        EXPECT_EQ(clip->file(), root / c.file);
        EXPECT_NEAR(clip->length(), c.length, 1e-3);
    }
    // The opposite case: a clip made from memory keeps its bytes and has no file.
    auto fromBytes = AudioClip::FromBytes("made", WavBytes(0.1));
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_TRUE(fromBytes->file().empty());
    EXPECT_FALSE(fromBytes->bytes().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AudioClipLoadTest, ADamagedFileIsAWarningAtLoad) {
    std::vector<uint8_t> cut = ToneOgg();
    // Cuts the file inside its first page header, so no format can be read from it.
    cut.resize(20);
    engine::Files::WriteAllBytesAtomic(root / "Sounds/cut.ogg", cut);
    engine::Files::WriteAllBytesAtomic(root / "Sounds/text.wav",
                                       std::vector<uint8_t>{'n', 'o', 'p', 'e'});
    for (const char* path : {"Sounds/cut", "Sounds/text"}) {
        SCOPED_TRACE(path);
        // The capture belongs to the fixture and spans the loop, so the warning of the path before
        // has to be removed before counting.
        log.lines.clear();
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(path));
    }
}

TEST_F(AudioClipLoadTest, AMissingSoundOrAPathOutOfTheFolderIsAWarning) {
    // A valid WAV one level above the asset root, so "../outside" names a file that exists and
    // must be refused for leaving the root, not for being absent.
    engine::Files::WriteAllBytesAtomic(folder / "outside.wav", WavBytes(0.1));
    for (const char* path : {"Sounds/none", "../outside", "/Sounds/click", ""}) {
        SCOPED_TRACE(path);
        log.lines.clear();
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

}  // namespace
