// The command line of a run: which host runs the game and how. Parse reads the arguments after
// the program's name and throws std::invalid_argument with a message that names the argument
// at fault; an option given twice keeps its last value.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

struct LaunchOptions {
    struct Screenshot {
        std::filesystem::path file;
        double seconds = 0;  // of the run's real time, virtual when headless
    };

    bool headless = false;
    bool driver = false;
    bool help = false;
    bool version = false;
    std::optional<Screenshot> screenshot;
    // Empty: the platform's default data folder.
    std::filesystem::path dataFolder;
    // {0, 0}: the host's default.
    Vector2Int size{0, 0};

    static LaunchOptions Parse(std::span<const std::string_view> args);
    // The help text, with `program` as the name to run.
    static std::string Usage(std::string_view program);
};

}  // namespace engine
