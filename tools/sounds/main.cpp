// palomir-sounds <output folder>: renders every sound recipe into <name>.wav there and prints
// each clip's length and level. Exits with 1 when a file cannot be written.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/Files.h"
#include "tools/sounds/SoundRecipes.h"

int main(int argc, char** argv) {
    using Quillfen::Palomir::Sounds::SoundRecipes;
    if (argc != 2) {
        std::cerr << "usage: palomir-sounds <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        engine::Files::CreateDirectories(folder);
        for (const SoundRecipes::Recipe& recipe : SoundRecipes::All()) {
            const auto synth = SoundRecipes::Render(recipe);
            engine::Files::WriteAllBytesAtomic(folder / (recipe.name + ".wav"), synth.EncodeWav());
            std::printf("%-8s %6.2f s  loudest %5.1f dBFS RMS  peak %5.1f dBFS\n",
                        recipe.name.c_str(), synth.Seconds(), 20 * std::log10(synth.LoudestRms()),
                        20 * std::log10(synth.Peak()));
        }
    } catch (const std::exception& e) {
        std::cerr << "palomir-sounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
