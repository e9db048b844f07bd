// A small additive synthesiser for the game's sounds: tones with an envelope and an optional
// pitch glide are mixed into one mono buffer, which is levelled and written as 16-bit PCM WAV.
// Everything is computed from the recipe alone, so a build always makes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace Quillfen::Palomir::Sounds {

class Synth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    enum class Wave { Sine, Triangle, Bell, SoftSquare };

    struct Voice {
        Wave wave = Wave::Sine;
        float attack = 0.01f;  // seconds to full level
        float decay = 0.1f;    // seconds from full level down to the sustain level
        float sustain = 0.7f;  // fraction of full level held until the note ends
        float release = 0.2f;  // seconds to silence after the note ends
    };

    // A clip of `seconds`. A looping clip wraps the tails of its last notes round to its start,
    // so the loop has no seam; any other clip grows to hold the tails.
    Synth(float seconds, bool looping);

    // A note from `start` lasting `length` seconds (plus the voice's release), gliding from
    // `frequency` to `endFrequency` (the same for none), at `gain` of full scale.
    void Tone(float start, float length, float frequency, const Voice& voice, float gain,
              float endFrequency = 0);

    // Scales the clip so its loudest LOUDNESS_WINDOW seconds have `rms` of full scale, then, if a
    // peak would pass `ceiling`, down again until it does not.
    void Level(float rms, float ceiling);

    static constexpr float LOUDNESS_WINDOW = 0.3f;
    float LoudestRms() const;
    float Peak() const;
    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
    const std::vector<float>& Samples() const { return samples; }

    // A RIFF WAVE file: one channel, SAMPLE_RATE Hz, 16-bit PCM, clipped at full scale.
    std::vector<uint8_t> EncodeWav() const;

    // The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; throws
    // std::invalid_argument for anything else.
    static float Frequency(const char* note);

private:
    std::vector<float> samples;
    bool looping;
};

}  // namespace Quillfen::Palomir::Sounds
