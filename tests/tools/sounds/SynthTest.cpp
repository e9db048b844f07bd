/*
 * Exercises note naming, WAV encoding, tail handling and levelling of Synth, each test building
 * its own instances so none depends on another. A synth is given a length in seconds and a loop
 * flag, Tone mixes a note in, and the results are read through Samples, Seconds, Peak and
 * LoudestRms or decoded again by the engine's AudioClip.
 */
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Quillfen::Palomir::Sounds {
namespace {

TEST(Synth, NamesNotesByEqualTemperamentFromA4) {
    struct Case {
        const char* note;
        float hertz;
    };
    // Each semitone is a factor of 2^(1/12) from A4 at 440 Hz: C4 lies nine below, so 440 *
    // 2^(-9/12) = 261.63.
    const Case cases[] = {{"A4", 440.0f},   {"A3", 220.0f},   {"C4", 261.63f},
                          {"C#5", 554.37f}, {"Bb3", 233.08f}, {"E6", 1318.51f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_NEAR(Synth::Frequency(c.note), c.hertz, 0.01f);
    }
    for (const char* bad : {"", "H4", "A", "A#", "Cx4", "C44", "C9"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Synth::Frequency(bad), std::invalid_argument);
    }
}

TEST(Synth, WritesAWavTheEngineReads) {
    Synth synth(0.5f, false);
    synth.Tone(0, 0.2f, 440, {}, 0.5f);
    const auto clip = engine::AudioClip::FromBytes("tone", synth.EncodeWav());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), engine::AudioClip::Format::Wav);
    EXPECT_EQ(clip->frequency(), Synth::SAMPLE_RATE);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
}

TEST(Synth, AClipGrowsToHoldATailButALoopWrapsIt) {
    const Synth::Voice voice{Synth::Wave::Sine, 0.01f, 0.1f, 0.5f, 0.5f};
    Synth clip(1.0f, false);
    clip.Tone(0.8f, 0.2f, 440, voice, 0.5f);
    // The note is held from 0.8 s to 1.0 s and its 0.5 s release follows, so the clip ends at 1.5
    // s.
    EXPECT_NEAR(clip.Seconds(), 1.5f, 1e-3f);

    Synth loop(1.0f, true);
    loop.Tone(0.8f, 0.2f, 440, voice, 0.5f);
    EXPECT_NEAR(loop.Seconds(), 1.0f, 1e-3f);
    // The release rings on at the start of the loop.
    float start = 0;
    for (int i = 0; i < Synth::SAMPLE_RATE / 10; ++i)
        start = std::max(start, std::abs(loop.Samples()[static_cast<size_t>(i)]));
    EXPECT_GT(start, 0.05f);
}

TEST(Synth, LevelsTheLoudestPartAndKeepsPeaksUnderTheCeiling) {
    Synth quiet(1.0f, false);
    quiet.Tone(0, 0.8f, 330, {}, 0.05f);
    quiet.Level(0.2f, 0.9f);
    EXPECT_NEAR(quiet.LoudestRms(), 0.2f, 0.002f);
    EXPECT_LE(quiet.Peak(), 0.9f);

    // A sine's peak is 1.41 times its RMS: asking for 0.8 RMS would clip, so the ceiling wins.
    Synth loud(1.0f, false);
    loud.Tone(0, 0.8f, 330, {}, 0.05f);
    loud.Level(0.8f, 0.9f);
    // By that ratio a peak of 0.9 leaves an RMS of about 0.64, which is why the RMS stays under
    // the 0.8 asked for.
    EXPECT_NEAR(loud.Peak(), 0.9f, 1e-4f);
    EXPECT_LT(loud.LoudestRms(), 0.8f);
}

}  // namespace
}  // namespace Quillfen::Palomir::Sounds
