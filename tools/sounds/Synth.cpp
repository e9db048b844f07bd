/*
 * Builds a clip by summing notes into one float buffer, which is then measured, scaled and packed
 * into WAV bytes. Each Tone call multiplies an envelope by an oscillator and adds the result to
 * what is already there, so notes overlap freely and their order matters only to rounding. Nothing
 * limits the sum while mixing, so Level belongs after the last Tone: it measures the buffer as it
 * stands, and a later note would escape the scaling. EncodeWav reads the buffer without changing
 * it.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Quillfen::Palomir::Sounds {

namespace {

constexpr double TAU = 2 * std::numbers::pi;

float Oscillator(Synth::Wave wave, double phase) {
    const double s = std::sin(TAU * phase);
    switch (wave) {
        case Synth::Wave::Sine:
            return static_cast<float>(s);
        case Synth::Wave::Triangle: {
            const double t = phase - std::floor(phase);
            // Rises from -1 at t = 0 to 1 at t = 0.5, then falls back. Unlike the sine-based waves
            // it starts at -1, so the attack ramp from zero is what prevents a click.
            return static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
        }
        case Synth::Wave::Bell:
            // A sine with a quiet octave and twelfth: glassy without being harsh.
            return static_cast<float>(0.75 * s + 0.18 * std::sin(2 * TAU * phase) +
                                      0.07 * std::sin(3 * TAU * phase));
        case Synth::Wave::SoftSquare:
            // The first odd harmonics only, so the buzz stays round.
            return static_cast<float>(0.7 * s + 0.23 * std::sin(3 * TAU * phase) +
                                      0.12 * std::sin(5 * TAU * phase));
    }
    return 0;
}

// The release fades from whatever level the note had reached, so a note ending during its attack
// or decay does not jump. With attack 0.002, decay 0.05, sustain 0 and length 0.01, the fade
// starts at 1 - 0.008 / 0.05 = 0.84. A zero attack, decay or release skips its own division.
float Envelope(const Synth::Voice& voice, float t, float length) {
    auto held = [&voice](float at) {
        if (at < voice.attack)
            return at / voice.attack;
        if (at < voice.attack + voice.decay)
            return 1 - (1 - voice.sustain) * (at - voice.attack) / voice.decay;
        return voice.sustain;
    };
    if (t < length)
        return held(t);
    const float after = t - length;
    return after >= voice.release ? 0 : held(length) * (1 - after / voice.release);
}

}  // namespace

Synth::Synth(float seconds, bool looping_)
    : samples(static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0f), looping(looping_) {}

void Synth::Tone(float start, float length, float frequency, const Voice& voice, float gain,
                 float endFrequency) {
    if (endFrequency <= 0)
        endFrequency = frequency;
    const float total = length + voice.release;
    const long first = std::lround(start * SAMPLE_RATE);
    const long count = std::lround(total * SAMPLE_RATE);
    if (!looping && first + count > static_cast<long>(samples.size()))
        samples.resize(static_cast<size_t>(first + count), 0.0f);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float glide = std::min(1.0f, t / std::max(length, 1e-3f));
        const double f = frequency + (endFrequency - frequency) * glide;
        // In a looping clip, a tail past the end lands on the opening samples. Other clips were
        // resized above, so there the index stays as it is.
        const size_t at = static_cast<size_t>(first + i) % samples.size();
        samples[at] += gain * Envelope(voice, t, length) * Oscillator(voice.wave, phase);
        // Adding up phase step by step keeps the wave continuous while the frequency glides.
        phase += f / SAMPLE_RATE;
    }
}

float Synth::LoudestRms() const {
    const size_t window =
        std::min(samples.size(), static_cast<size_t>(LOUDNESS_WINDOW * SAMPLE_RATE));
    if (window == 0)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < window; ++i)
        sum += samples[i] * samples[i];
    double loudest = sum;
    for (size_t i = window; i < samples.size(); ++i) {
        // Slides the window by one sample, adding the newest square and dropping the oldest,
        // instead of summing each window again. A clip shorter than the window is measured whole.
        sum += samples[i] * samples[i] - samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / window));
}

float Synth::Peak() const {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Synth::Level(float rms, float ceiling) {
    const float loudest = LoudestRms();
    // A silent or empty clip stays as it is, which also avoids dividing by zero below.
    if (loudest <= 0)
        return;
    float scale = rms / loudest;
    // The lower scale wins. For rms 0.16 and ceiling 0.89, a clip at RMS 0.08 with peak 0.5 gets
    // 1.78 rather than 2, ending quieter than asked.
    scale = std::min(scale, ceiling / Peak());
    for (float& sample : samples)
        sample *= scale;
}

std::vector<uint8_t> Synth::EncodeWav() const {
    constexpr size_t HEADER_BYTES = 44;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out(HEADER_BYTES + dataBytes);
    size_t at = 0;
    auto put = [&out, &at](uint32_t value, int bytes) {
        // Lowest byte first, as RIFF requires.
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<uint8_t>(value >> (8 * i));
    };
    auto tag = [&out, &at](const char* name) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<uint8_t>(name[i]);
    };
    tag("RIFF");
    put(static_cast<uint32_t>(HEADER_BYTES - 8) + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // channels
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * 2, 4);  // bytes a second
    put(2, 2);                // bytes a frame
    put(16, 2);               // bits a sample
    tag("data");
    put(dataBytes, 4);
    for (float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xffffu, 2);
    }
    return out;
}

float Synth::Frequency(const char* note) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const std::string text = note;
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        throw std::invalid_argument("not a note: " + text);
    int semitone = STEPS[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') {
        semitone += text[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '8')
        throw std::invalid_argument("not a note: " + text);
    const int octave = text[at] - '0';
    // Semitones from A4, which is 9 above C4. C5 gives 12 + 0 - 9 = 3, about 523.25 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

}  // namespace Quillfen::Palomir::Sounds
