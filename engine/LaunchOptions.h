// The command line of a run: which host runs the game and how. The engine's options are the
// table OPTIONS (CommandLine); an application adds its own after them. A value the engine cannot
// read throws std::invalid_argument with a message that names it; an option given twice keeps
// its last value.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CommandLine.h"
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

    static constexpr CommandLine::Option OPTIONS[] = {
        {"--headless", nullptr, "",
         "run without a window, drawing off screen on a virtual clock of 1/60 s a frame; sound is "
         "recorded, not played"},
        {"--screenshot", nullptr, "FILE SECONDS",
         "write a PNG of the screen once SECONDS have passed (of the virtual clock when "
         "headless); headless without --driver, the run then stops"},
        {"--driver", nullptr, "",
         "take commands on standard input, one a line, and answer each with one line of JSON"},
        {"--data-dir", nullptr, "DIR",
         "keep saves and settings in DIR instead of $XDG_DATA_HOME/palomir (else "
         "~/.local/share/palomir)"},
        {"--size", nullptr, "WIDTHxHEIGHT",
         "open the window at this size, centred and windowed, instead of where it last closed; "
         "headless, the screen's size in pixels (540x960 by default)"},
        {"--version", nullptr, "", "print the version and stop"},
        {"--help", "-h", "", "print the options and stop"},
    };

    // The engine's options among `given`; the others are the application's.
    static LaunchOptions From(const std::vector<CommandLine::Given>& given);
    // A command line of the engine's options only.
    static LaunchOptions Parse(std::span<const std::string_view> args);
    // The help text, with `program` as the name to run, listing the engine's options and then
    // the application's.
    static std::string Usage(std::string_view program,
                             std::span<const CommandLine::Option> applicationOptions = {});
};

}  // namespace engine
