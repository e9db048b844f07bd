#include "tools/sounds/SoundRecipes.h"

namespace Quillfen::Palomir::Sounds {

namespace {

using Wave = Synth::Wave;

float Note(const char* name) {
    return Synth::Frequency(name);
}

// The music: twelve bars at 90 beats a minute (32 s), I-vi-IV-V in C and a turn through Em and
// Dm, ending on G so the loop falls back on C. A soft pad holds each chord, a bass plucks its
// root on beats one and three, a bell arpeggio runs in eighths and a triangle melody sings over
// it all.
Synth Bgm() {
    constexpr float BEAT = 60.0f / 90.0f;
    constexpr int BARS = 12;
    struct Bar {
        const char* chord[3];
        const char* bass;
    };
    const Bar bars[BARS] = {
        {{"C4", "E4", "G4"}, "C3"}, {{"A3", "C4", "E4"}, "A2"}, {{"F3", "A3", "C4"}, "F2"},
        {{"G3", "B3", "D4"}, "G2"}, {{"C4", "E4", "G4"}, "C3"}, {{"G3", "B3", "E4"}, "E2"},
        {{"F3", "A3", "C4"}, "F2"}, {{"G3", "B3", "D4"}, "G2"}, {{"A3", "C4", "E4"}, "A2"},
        {{"F3", "A3", "C4"}, "F2"}, {{"F3", "A3", "D4"}, "D3"}, {{"G3", "B3", "D4"}, "G2"},
    };
    struct MelodyNote {
        float beat;  // from the start of the piece
        float beats;
        const char* note;
    };
    const MelodyNote melody[] = {
        {0, 1, "E5"},  {1, 1, "G5"},  {2, 1, "A5"},  {3, 1, "G5"},   // C
        {4, 2, "E5"},  {6, 1, "C5"},  {7, 1, "D5"},                  // Am
        {8, 1, "F5"},  {9, 1, "A5"},  {10, 1, "G5"}, {11, 1, "F5"},  // F
        {12, 2, "E5"}, {14, 2, "D5"},                                // G
        {16, 1, "E5"}, {17, 1, "G5"}, {18, 1, "C6"}, {19, 1, "B5"},  // C
        {20, 2, "G5"}, {22, 1, "E5"}, {23, 1, "G5"},                 // Em
        {24, 1, "A5"}, {25, 1, "G5"}, {26, 1, "F5"}, {27, 1, "A5"},  // F
        {28, 3, "G5"},                                               // G
        {32, 1, "C6"}, {33, 1, "B5"}, {34, 1, "A5"}, {35, 1, "E5"},  // Am
        {36, 1, "F5"}, {37, 1, "A5"}, {38, 1, "C6"}, {39, 1, "A5"},  // F
        {40, 1, "F5"}, {41, 1, "E5"}, {42, 1, "D5"}, {43, 1, "F5"},  // Dm
        {44, 2, "D5"}, {46, 1, "B4"}, {47, 1, "D5"},                 // G
    };

    const Synth::Voice pad{Wave::Sine, 0.5f, 0.8f, 0.6f, 0.9f};
    const Synth::Voice bass{Wave::Triangle, 0.01f, 0.5f, 0.3f, 0.3f};
    const Synth::Voice arpeggio{Wave::Bell, 0.005f, 0.25f, 0.0f, 0.15f};
    const Synth::Voice lead{Wave::Triangle, 0.03f, 0.3f, 0.55f, 0.35f};

    Synth synth(BARS * 4 * BEAT, true);
    for (int b = 0; b < BARS; ++b) {
        const float start = b * 4 * BEAT;
        for (const char* tone : bars[b].chord)
            synth.Tone(start, 4 * BEAT - 0.3f, Note(tone), pad, 0.10f);
        for (int beat : {0, 2})
            synth.Tone(start + beat * BEAT, 1.5f * BEAT, Note(bars[b].bass), bass, 0.30f);
        constexpr int PATTERN[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth) {
            synth.Tone(start + eighth * BEAT / 2, BEAT / 2,
                       2 * Note(bars[b].chord[PATTERN[eighth]]), arpeggio, 0.07f);
        }
    }
    for (const MelodyNote& note : melody)
        synth.Tone(note.beat * BEAT, note.beats * BEAT - 0.08f, Note(note.note), lead, 0.22f);
    return synth;
}

// A short, soft tick: a high bell that dies at once.
Synth Button() {
    Synth synth(0.08f, false);
    synth.Tone(0, 0.01f, Note("E6"), {Wave::Bell, 0.002f, 0.05f, 0.0f, 0.02f}, 0.6f);
    return synth;
}

// Two low, rough notes a semitone apart, sagging: wrong without being harsh.
Synth Wrong() {
    Synth synth(0.35f, false);
    const Synth::Voice buzz{Wave::SoftSquare, 0.005f, 0.2f, 0.35f, 0.08f};
    synth.Tone(0, 0.22f, Note("E3"), buzz, 0.4f, Note("C3"));
    synth.Tone(0, 0.22f, Note("F3"), buzz, 0.3f, Note("C#3"));
    return synth;
}

// A bright rising arpeggio that rings out on the top C over a held chord.
Synth Clear() {
    Synth synth(1.6f, false);
    const Synth::Voice bell{Wave::Bell, 0.004f, 0.3f, 0.25f, 0.6f};
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i)
        synth.Tone(i * 0.09f, i == 3 ? 0.7f : 0.2f, Note(notes[i]), bell, i == 3 ? 0.45f : 0.35f);
    const Synth::Voice pad{Wave::Sine, 0.05f, 0.4f, 0.5f, 0.6f};
    for (const char* tone : {"C4", "E4", "G4"})
        synth.Tone(0.27f, 0.7f, Note(tone), pad, 0.15f);
    return synth;
}

// A slow fall from G to the C below through E flat: the puzzle is lost, gently.
Synth Fail() {
    Synth synth(1.8f, false);
    const Synth::Voice voice{Wave::Triangle, 0.02f, 0.3f, 0.6f, 0.5f};
    synth.Tone(0.0f, 0.3f, Note("G4"), voice, 0.4f);
    synth.Tone(0.35f, 0.3f, Note("Eb4"), voice, 0.4f);
    synth.Tone(0.7f, 0.6f, Note("C4"), voice, 0.4f, Note("B3"));
    synth.Tone(0.7f, 0.6f, Note("C3"), {Wave::Sine, 0.05f, 0.4f, 0.5f, 0.5f}, 0.3f);
    return synth;
}

}  // namespace

const std::vector<SoundRecipes::Recipe>& SoundRecipes::All() {
    static const std::vector<Recipe> recipes = {
        {"bgm", Bgm}, {"button", Button}, {"wrong", Wrong}, {"clear", Clear}, {"fail", Fail},
    };
    return recipes;
}

Synth SoundRecipes::Render(const Recipe& recipe) {
    Synth synth = recipe.make();
    synth.Level(LEVEL_RMS, CEILING);
    return synth;
}

}  // namespace Quillfen::Palomir::Sounds
