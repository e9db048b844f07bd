#include "engine/backend/Launcher.h"

#ifndef __EMSCRIPTEN__
#include <poll.h>
#include <unistd.h>
#endif

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/IHost.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/backend/AllocatorSettings.h"
#include "engine/backend/FrameFaults.h"
#include "engine/backend/StopSignals.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/device/Device.h"
#include "engine/device/Locale.h"
#include "engine/device/RecordingDeviceServices.h"
#include "engine/device/ToastView.h"
#include "engine/driver/Driver.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/SaveFailures.h"
#include "engine/backend/web/WebDeviceServices.h"
#include "engine/backend/web/WebHost.h"
#include "engine/backend/web/WebStorage.h"
#else
#include "engine/backend/sdl/SdlEventWake.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlLocales.h"
#include "engine/driver/LineReader.h"
#endif
#include "engine/ui/KeyboardFocus.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
extern "C" {
// WebHost.js: the canvas's size in device pixels, and a message in place of the game (a fault,
// or the game closed).
void palomir_web_canvas_size(int* width, int* height);
void palomir_web_fail(const char* message);
void palomir_web_closed();
}

// The page is the program: main returns at once, and what is made here lives while the page
// does. The data folder is loaded from the browser's storage first (the page's Web Lock keeps a
// second tab off it); then the host starts and the page's loop comes at every display refresh.
int RunWeb(const LaunchOptions& options, const Launcher::Application& app) {
    static std::shared_ptr<SdlAudio> audio;
    static std::unique_ptr<WebHost> host;
    static Launcher::Application application;
    static FrameFaults faults;
    audio = std::make_shared<SdlAudio>(SdlAudio::Opening::Later);
    Audio::Install(audio);
    Device::Install(std::make_shared<WebDeviceServices>());
    application = app;
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? std::filesystem::path(WebStorage::FOLDER) : options.dataFolder;
    WebStorage::Open([dataFolder] {
        try {
            WebHost::Options hostOptions;
            palomir_web_canvas_size(&hostOptions.size.x, &hostOptions.size.y);
            hostOptions.dataFolder = dataFolder;
            // Browsers let sound start only from a gesture of the player's.
            hostOptions.firstGesture = [] { audio->Open(); };
            host = std::make_unique<WebHost>(hostOptions);
            WebStorage::InstallFlush();
            Launcher::Prepare(*host, application);
            if (const auto& fault = WebStorage::Fault())
                SaveFailures::Report("the data folder", *fault);
        } catch (const std::exception& e) {
            Log::Error(e.what());
            palomir_web_fail(e.what());
            return;
        }
        emscripten_set_main_loop(
            [] {
                if (!host->engine().QuitRequested()) {
                    if (host->FrameDue())
                        faults.Step(*host);
                    return;
                }
                // A page cannot close itself: the game ends as it does on quitting (its quit
                // hooks save), what it wrote goes to the storage, and the page says it closed.
                emscripten_cancel_main_loop();
                host.reset();
                WebStorage::FlushAtExit();
                palomir_web_closed();
            },
            0, false);
    });
    return 0;
}
#else

// A stop signal asks the engine to quit as closing the window does; the run's loop then ends and
// the host's teardown runs the quit.
bool Stopping(IHost& host, const StopSignals& signals) {
    if (signals.Arrived())
        host.engine().RequestQuit();
    return host.engine().QuitRequested();
}

// The audio backend for the length of a run; installed before the host so that players never
// outlive it.
class InstalledAudio {
public:
    explicit InstalledAudio(std::shared_ptr<IAudioBackend> backend) { Audio::Install(backend); }
    ~InstalledAudio() { Audio::Install(nullptr); }
    InstalledAudio(const InstalledAudio&) = delete;
    InstalledAudio& operator=(const InstalledAudio&) = delete;
};

// --screenshot: taken after the first frame that ends at or past its time.
class TimedScreenshot {
public:
    TimedScreenshot(IHost& host, const std::optional<LaunchOptions::Screenshot>& shot)
        : host(host), shot(shot) {}

    bool Pending() const { return shot.has_value() && !taken; }
    void Check() {
        if (!Pending())
            return;
        Engine& engine = host.engine();
        if (engine.clock.realtime < shot->seconds - 1e-9) {
            // An idle window runs no frame by itself.
            engine.RequestFrameIn(shot->seconds - engine.clock.realtime);
            return;
        }
        // Once only, even when writing fails: the error is reported, not repeated every frame.
        taken = true;
        host.SaveScreenshot(shot->file);
        Log::Info("Wrote the screenshot " + shot->file.string());
    }

private:
    IHost& host;
    std::optional<LaunchOptions::Screenshot> shot;
    bool taken = false;
};

// Commands from standard input until the driver is done, the input ends or a stop signal comes;
// between commands it sleeps until there is input or a signal.
void DriveHeadless(Driver& driver, IHost& host, const StopSignals& signals) {
    LineReader lines(STDIN_FILENO);
    while (!driver.Done() && !Stopping(host, signals)) {
        if (auto line = lines.Next()) {
            driver.Execute(*line);
            continue;
        }
        if (lines.Ended())
            return;
        pollfd waits[] = {{STDIN_FILENO, POLLIN, 0}, {signals.WakeFd(), POLLIN, 0}};
        // A signal that interrupts the wait is seen by the loop's test.
        ::poll(waits, 2, -1);
    }
}

int RunHeadless(const LaunchOptions& options, const Launcher::Application& app,
                const StopSignals& signals) {
    InstalledAudio audio(std::make_shared<RecordingAudio>());
    HeadlessHost::Options hostOptions;
    hostOptions.size = options.size != Vector2Int{0, 0} ? options.size : SdlHost::DEFAULT_SIZE;
    hostOptions.dataFolder = options.dataFolder;
    HeadlessHost host(hostOptions);
    Launcher::Prepare(host, app);
    TimedScreenshot screenshot(host, options.screenshot);
    if (options.driver) {
        Driver driver(host, std::cout);
        driver.afterFrame = [&] {
            screenshot.Check();
            Stopping(host, signals);
        };
        DriveHeadless(driver, host, signals);
        return 0;
    }
    FrameFaults faults;
    while (!Stopping(host, signals) && (screenshot.Pending() || !options.screenshot)) {
        faults.Step(host);
        screenshot.Check();
    }
    return 0;
}

int RunWindow(const LaunchOptions& options, const Launcher::Application& app,
              const StopSignals& signals) {
    // The mixer loads once the first frame is on the screen: it takes longer than a frame.
    auto sdlAudio = std::make_shared<SdlAudio>(SdlAudio::Opening::Later);
    InstalledAudio audio(sdlAudio);
    SdlHost::Options hostOptions;
    hostOptions.title = app.name;
    hostOptions.size = options.size;
    hostOptions.dataFolder = options.dataFolder;
    if (!app.icon.empty())
        hostOptions.icon = AssetStore::LoadTexture(app.icon);
    SdlHost host(hostOptions);
    // The loop waits for input without a time-out; a stop signal ends the wait.
    SdlEventWake wake(signals.WakeFd());
    Launcher::Prepare(host, app);
    TimedScreenshot screenshot(host, options.screenshot);
    FrameFaults faults;
    if (!options.driver) {
        while (!Stopping(host, signals)) {
            if (host.WaitWhileHidden() || !host.WaitForFrameDue())
                continue;
            faults.Step(host);
            sdlAudio->Open();
            sdlAudio->Settle();
            screenshot.Check();
        }
        return 0;
    }
    // The window must go on drawing and answering its events between commands.
    Driver driver(host, std::cout);
    driver.afterFrame = [&] {
        screenshot.Check();
        Stopping(host, signals);
    };
    LineReader lines(STDIN_FILENO);
    // Commands come in bursts: while they come, the next one is read within a refresh period;
    // once the caller has been quiet for a second, a quarter of a second is soon enough, and the
    // idle game then wakes four times a second instead of sixty.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastCommand = Clock::now();
    while (!driver.Done() && !lines.Ended() && !Stopping(host, signals)) {
        while (auto line = lines.Next()) {
            lastCommand = Clock::now();
            if (!driver.Execute(*line))
                break;
        }
        if (driver.Done())
            break;
        const bool quiet = Clock::now() - lastCommand > std::chrono::seconds(1);
        if (host.WaitWhileHidden() || !host.WaitForFrameDue(quiet ? 0.25 : 1.0 / 60))
            continue;
        faults.Step(host);
        sdlAudio->Open();
        sdlAudio->Settle();
        screenshot.Check();
    }
    return 0;
}

// The data folder the hosts will use, made if need be; none when it cannot be made (the first
// store that asks for it tells why).
std::optional<std::filesystem::path> DataFolderOf(const LaunchOptions& options) {
    DataFolder::SetOverride(options.dataFolder);
    try {
        return DataFolder::Path();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The user's languages as the desktop has them: the environment's first (LANGUAGE before the
// locale; SDL reads them the other way round and leaves out LC_ALL and LC_MESSAGES), then
// whatever else SDL knows of the platform's.
void InstallDeviceServices() {
    std::vector<std::string> names = Locale::EnvironmentNames();
    const std::vector<std::string> platform = SdlLocales::Names();
    names.insert(names.end(), platform.begin(), platform.end());
    auto services = std::make_shared<RecordingDeviceServices>();
    services->preferredLanguages = Locale::Preferred(names);
    Device::Install(services);
}
#endif

}  // namespace

void Launcher::Prepare(IHost& host, const Application& app) {
    Engine& engine = host.engine();
    KeyboardFocus::Install();
    ToastView::Install();
    app.start(engine);
    // A frame of no time that draws nothing builds the scene the start asked for, as a scene
    // load takes effect at the end of a frame.
    engine.Frame(0, nullptr);
}

int Launcher::Run(const LaunchOptions& options, const Application& app) {
#ifndef __EMSCRIPTEN__
    InstallDeviceServices();
#endif
    if (!AssetStore::RootExists()) {
        // Without them every text would show its key and every picture would be missing.
        std::string places;
        for (const auto& place : AssetStore::SearchedRoots())
            places += (places.empty() ? "" : ", ") + place.string();
        Log::Error(app.name + " cannot find its assets; looked in " + places +
                   "; set PALOMIR_ASSETS to the folder that holds them");
        return 1;
    }
#ifdef __EMSCRIPTEN__
    try {
        return RunWeb(options, app);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 1;
    }
#else
    try {
        std::unique_ptr<DataFolderLock> lock;
        if (const auto folder = DataFolderOf(options)) {
            try {
                lock = std::make_unique<DataFolderLock>(*folder);
            } catch (const DataFolderLock::InUse&) {
                // Two games on one folder would each write their own saves over the other's.
                const std::string message = app.name +
                                            " is already running with this data folder (" +
                                            folder->string() + ")";
                Log::Error(message);
                if (!options.headless)
                    SdlHost::ShowError(app.name, message);
                return 1;
            }
        }
        StopSignals signals;
        return options.headless ? RunHeadless(options, app, signals)
                                : RunWindow(options, app, signals);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 1;
    }
#endif
}

int Launcher::Main(int argc, char** argv, const Application& app) {
    AllocatorSettings::Apply();
    const std::string program = argc > 0 ? argv[0] : app.name;
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::vector<CommandLine::Option> table(std::begin(LaunchOptions::OPTIONS),
                                           std::end(LaunchOptions::OPTIONS));
    table.insert(table.end(), app.options.begin(), app.options.end());
    LaunchOptions options;
    try {
        const auto given = CommandLine::Parse(args, table);
        options = LaunchOptions::From(given);
        if (app.readOptions)
            app.readOptions(given);
    } catch (const std::invalid_argument& e) {
        std::cerr << program << ": " << e.what() << "\n"
                  << LaunchOptions::Usage(program, app.options);
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::Usage(program, app.options);
        return 0;
    }
    if (options.version) {
        std::cout << app.name << " " << app.version << "\n";
        return 0;
    }
    return Run(options, app);
}

}  // namespace engine
