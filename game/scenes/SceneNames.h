// The names of the game's three scenes.
#pragma once

namespace Quillfen::Palomir {

struct SceneNames {
    // Where a run starts; it makes the persistent managers and moves on to MAIN.
    static constexpr const char* LOADING = "Loading";
    // The lobby, the halls, stage selection and the options.
    static constexpr const char* MAIN = "Main";
    // One puzzle and its completion.
    static constexpr const char* PLAY = "Play";
};

}  // namespace Quillfen::Palomir
