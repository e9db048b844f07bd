// Starts an application under the host its command line asks for (LaunchOptions) and runs it to
// the end: a window, or --headless the off-screen host, with the driver on standard input and
// output under --driver.
//
// Time: a window runs in real time. Headless runs on the virtual clock; under --driver time then
// moves only through the driver's `frames` and `wait`, and without it frames run as fast as they
// go, until the screenshot is written (with --screenshot) or the game quits. Sound plays through
// SDL2_mixer in a window and is recorded, not played, headless.
// The start scene is built before the first frame is drawn, so the first frame shows it.
//
// Under every host: SIGTERM, SIGINT and SIGHUP quit as closing the window does, saving, with
// status 0 (StopSignals); an exception out of a frame is logged as an error and the run goes on;
// and a second run on a data folder already in use says so and ends with status 1
// (DataFolderLock), with a message box when it would have opened a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CommandLine.h"
#include "engine/LaunchOptions.h"

namespace engine {

class Engine;
class IHost;

class Launcher {
public:
    struct Application {
        std::string name;  // the window's title and the first word of --version
        std::string version;
        // Registers the scenes and asks for the first one. In the web build it runs after Main
        // has returned (the page drives the loop), so what it holds must outlive main's frame.
        std::function<void(Engine&)> start;
        // The application's own command-line options, read and listed after the engine's, and
        // what takes them from the command line before the run; it throws
        // std::invalid_argument, naming the fault, for a value it cannot use.
        std::vector<CommandLine::Option> options = {};
        std::function<void(const std::vector<CommandLine::Given>&)> readOptions = {};
        // The asset of the window's icon ("Icon/palomir"); none when empty.
        std::string icon = {};
    };

    // The whole program: parses the arguments, prints the help, the version or what is wrong
    // with the command line, and runs. The exit status is 0, 1 when the run failed (no display,
    // no assets, an unwritable screenshot) and 2 for a bad command line.
    static int Main(int argc, char** argv, const Application& app);
    static int Run(const LaunchOptions& options, const Application& app);

    // What every host does once it is made and before its first frame, so that a window, the
    // headless host and the browser give the player the same things: the engine's own overlays
    // (the keyboard focus and the toast view), the application's start, and the frame of no time
    // that builds the scene the start asked for, so the first frame drawn shows it.
    static void Prepare(IHost& host, const Application& app);
};

}  // namespace engine
