// The recipes of the game's sounds: the background music loop and the four effects, written as
// notes for Synth. Render() makes a recipe's clip at the common level, so that music and effects
// sound equally loud and the game's volume settings alone set the balance.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Synth.h"

namespace Quillfen::Palomir::Sounds {

class SoundRecipes {
public:
    struct Recipe {
        // The file name without ".wav": the game loads "Sounds/<name>".
        std::string name;
        Synth (*make)();
    };

    // The loudest 0.3 s of every clip has this RMS (about -16 dBFS); no peak passes CEILING
    // (-1 dBFS).
    static constexpr float LEVEL_RMS = 0.16f;
    static constexpr float CEILING = 0.89f;

    // bgm, button, wrong, clear, fail.
    static const std::vector<Recipe>& All();
    static Synth Render(const Recipe& recipe);
};

}  // namespace Quillfen::Palomir::Sounds
