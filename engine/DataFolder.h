// The folder where the application keeps its files: $XDG_DATA_HOME/palomir, else
// $HOME/.local/share/palomir, unless an override (the --data-dir option) names another.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // An empty path goes back to the platform's default.
    static void SetOverride(std::filesystem::path path);
    // Creates the folder on first use. Throws std::runtime_error if there is no home to put it
    // in, and FileWriteError (naming the folder) if it cannot be created.
    static std::filesystem::path Path();
};

}  // namespace engine
