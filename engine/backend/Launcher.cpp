#include "engine/backend/Launcher.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/IHost.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/driver/Driver.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/SaveFailures.h"
#include "engine/backend/web/WebDeviceServices.h"
#include "engine/backend/web/WebHost.h"
#include "engine/backend/web/WebStorage.h"
#include "engine/device/Device.h"
#else
#include "engine/backend/sdl/SdlHost.h"
#include "engine/driver/LineReader.h"
#endif

namespace engine {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) {
    stopSignal = 1;
}

// Catches SIGINT and SIGTERM for its lifetime, so a headless run stops between frames and
// saves what it has to save.
class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        previousInt = std::signal(SIGINT, OnStopSignal);
        previousTerm = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, previousInt);
        std::signal(SIGTERM, previousTerm);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    bool Arrived() const { return stopSignal != 0; }

private:
    void (*previousInt)(int);
    void (*previousTerm)(int);
};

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
        if (!Pending() || host.engine().clock.realtime < shot->seconds - 1e-9)
            return;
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

void Start(IHost& host, const Launcher::Application& app) {
    Engine& engine = host.engine();
    app.start(engine);
    // A frame of no time that draws nothing builds the scene the start asked for, as a scene
    // load takes effect at the end of a frame.
    engine.Frame(0, nullptr);
}

#ifdef __EMSCRIPTEN__
extern "C" {
// WebHost.js: the canvas's size in device pixels, and a message in place of the game.
void palomir_web_canvas_size(int* width, int* height);
void palomir_web_fail(const char* message);
}

// The page is the program: main returns at once, and what is made here lives while the page
// does. The data folder is loaded from the browser's storage first; then the host starts and
// the page's loop calls it at every display refresh.
int RunWeb(const LaunchOptions& options, const Launcher::Application& app) {
    static std::shared_ptr<SdlAudio> audio;
    static std::unique_ptr<WebHost> host;
    static Launcher::Application application;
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
            Start(*host, application);
            if (const auto& fault = WebStorage::Fault())
                SaveFailures::Report("the data folder", *fault);
        } catch (const std::exception& e) {
            Log::Error(e.what());
            palomir_web_fail(e.what());
            return;
        }
        emscripten_set_main_loop(
            [] {
                try {
                    host->Tick();
                } catch (const std::exception& e) {
                    Log::Error(e.what());
                    emscripten_cancel_main_loop();
                    palomir_web_fail(e.what());
                }
            },
            0, false);
    });
    return 0;
}
#else
int RunHeadless(const LaunchOptions& options, const Launcher::Application& app) {
    InstalledAudio audio(std::make_shared<RecordingAudio>());
    HeadlessHost::Options hostOptions;
    hostOptions.size = options.size != Vector2Int{0, 0} ? options.size : SdlHost::DEFAULT_SIZE;
    hostOptions.dataFolder = options.dataFolder;
    HeadlessHost host(hostOptions);
    Start(host, app);
    TimedScreenshot screenshot(host, options.screenshot);
    if (options.driver) {
        Driver driver(host, std::cout);
        driver.afterFrame = [&screenshot] { screenshot.Check(); };
        driver.Run(std::cin);
        return 0;
    }
    StopSignals signals;
    while (!host.engine().QuitRequested() && !signals.Arrived() &&
           (screenshot.Pending() || !options.screenshot)) {
        host.Step();
        screenshot.Check();
    }
    return 0;
}

int RunWindow(const LaunchOptions& options, const Launcher::Application& app) {
    // The mixer loads once the first frame is on the screen: it takes longer than a frame.
    auto sdlAudio = std::make_shared<SdlAudio>(SdlAudio::Opening::Later);
    InstalledAudio audio(sdlAudio);
    SdlHost::Options hostOptions;
    hostOptions.title = app.name;
    hostOptions.size = options.size;
    hostOptions.dataFolder = options.dataFolder;
    SdlHost host(hostOptions);
    Start(host, app);
    TimedScreenshot screenshot(host, options.screenshot);
    if (!options.driver) {
        while (!host.engine().QuitRequested()) {
            host.WaitWhileHidden();
            if (!host.WaitForFrameDue())
                continue;
            host.Step();
            sdlAudio->Open();
            screenshot.Check();
        }
        return 0;
    }
    // The window must go on drawing and answering its events between commands.
    Driver driver(host, std::cout);
    driver.afterFrame = [&screenshot] { screenshot.Check(); };
    LineReader lines(STDIN_FILENO);
    // Commands come in bursts: while they come, the next one is read within a refresh period;
    // once the caller has been quiet for a second, a quarter of a second is soon enough, and the
    // idle game then wakes four times a second instead of sixty.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastCommand = Clock::now();
    while (!driver.Done() && !lines.Ended()) {
        while (auto line = lines.Next()) {
            lastCommand = Clock::now();
            if (!driver.Execute(*line))
                break;
        }
        if (driver.Done())
            break;
        host.WaitWhileHidden();
        const bool quiet = Clock::now() - lastCommand > std::chrono::seconds(1);
        if (!host.WaitForFrameDue(quiet ? 0.25 : 1.0 / 60))
            continue;
        host.Step();
        sdlAudio->Open();
        screenshot.Check();
    }
    return 0;
}

#endif

}  // namespace

int Launcher::Run(const LaunchOptions& options, const Application& app) {
    try {
#ifdef __EMSCRIPTEN__
        return RunWeb(options, app);
#else
        return options.headless ? RunHeadless(options, app) : RunWindow(options, app);
#endif
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 1;
    }
}

int Launcher::Main(int argc, char** argv, const Application& app) {
    const std::string program = argc > 0 ? argv[0] : app.name;
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    LaunchOptions options;
    try {
        options = LaunchOptions::Parse(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << program << ": " << e.what() << "\n" << LaunchOptions::Usage(program);
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::Usage(program);
        return 0;
    }
    if (options.version) {
        std::cout << app.name << " " << app.version << "\n";
        return 0;
    }
    return Run(options, app);
}

}  // namespace engine
