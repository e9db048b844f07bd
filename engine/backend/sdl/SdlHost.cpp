#include "engine/backend/sdl/SdlHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"
#include "engine/FrameRecorder.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Texture.h"
#include "engine/backend/sdl/OffscreenCapture.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowPlacement.h"

namespace engine {

namespace {

// Room for a task bar and the window's title bar on a display just tall enough.
constexpr int DISPLAY_MARGIN = 80;

void CheckSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1 || size.x > Texture::MAX_SIZE || size.y > Texture::MAX_SIZE) {
        throw std::invalid_argument("SdlHost: window size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
}

Vector2Int DefaultSize() {
    Vector2Int size = SdlHost::DEFAULT_SIZE;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h - DISPLAY_MARGIN < size.y) {
        const int height = std::max(SdlHost::MIN_SIZE.y, usable.h - DISPLAY_MARGIN);
        size = {height * SdlHost::DEFAULT_SIZE.x / SdlHost::DEFAULT_SIZE.y, height};
    }
    return size;
}

std::vector<RectInt> UsableDisplays() {
    std::vector<RectInt> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

// The game reads keys, never typed text, so the input method that SDL's video opens on X11 needs
// no compose table; reading the locale's, thousands of sequences, took longer than the rest of
// the window's start together. A compose file the user names is read as before, and the
// variable is gone again once the video has started.
class NoComposeTable {
public:
    NoComposeTable() : setHere(std::getenv(VARIABLE) == nullptr) {
        if (setHere)
            setenv(VARIABLE, "/dev/null", 1);
    }
    ~NoComposeTable() {
        if (setHere)
            unsetenv(VARIABLE);
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* VARIABLE = "XCOMPOSEFILE";
    bool setHere;
};

// SDL falls back on its off-screen and dummy video drivers when no display answers, and the game
// would then run in a window nobody sees, for ever; they are used only when SDL_VIDEODRIVER
// names them. Wayland is left out when it has no way to find a compositor, as it would only
// print libwayland's complaint about XDG_RUNTIME_DIR.
void ChooseDisplayDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr)
        return;
    const bool noWayland =
        std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("XDG_RUNTIME_DIR") == nullptr;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev" ||
            (name == "wayland" && noWayland))
            continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

std::runtime_error NoDisplay() {
    const std::string why =
        std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr
            ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
            : SDL_GetError();
    return std::runtime_error("No display could be opened (" + why +
                              "); --headless runs the game without one");
}

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error("SdlHost: " + what + ": " + SDL_GetError());
}

// Before anything is set up, so that a bad size leaves nothing behind.
SdlHost::Options Checked(SdlHost::Options options) {
    if (options.size != Vector2Int{0, 0})
        CheckSize(options.size);
    return options;
}

}  // namespace

SdlHost::Video::Video() {
    // Defaults only: an environment variable of the same name still wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "1", SDL_HINT_DEFAULT);
    // SdlInput takes touches and the mouse each from their own events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ChooseDisplayDrivers();
    NoComposeTable noComposeTable;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplay();
}

SdlHost::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The fonts are looked up while the window opens and the first frame is drawn, but not before the
// video has started: SDL switches the C locale while it opens the input method, and fontconfig
// reads the locale as it parses its configuration. The session's preference store holds where
// the window was.
SdlHost::SdlHost(Options options_)
    : options(Checked(std::move(options_))), session(options.dataFolder, [this] {
          return OffscreenCapture::Draw(engine(), engine().screenSize, session.fonts());
      }) {
    OpenWindow();
    MakeRenderer();
    SDL_ShowWindow(window);
    UpdateScreenSize();
}

SdlHost::~SdlHost() {
    WindowPlacement::Save({windowedFrame.x - placementOffset.x, windowedFrame.y - placementOffset.y,
                           windowedFrame.width, windowedFrame.height},
                          IsFullscreen());
    recorder.reset();
    renderer.reset();
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
}

void SdlHost::OpenWindow() {
    Vector2Int size = options.size;
    Vector2Int position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    bool fullscreen = false;
    if (size == Vector2Int{0, 0}) {
        const auto restored =
            WindowPlacement::Check(WindowPlacement::Load(), UsableDisplays(), MIN_SIZE);
        size = restored.size.value_or(DefaultSize());
        position = restored.position.value_or(position);
        fullscreen = restored.fullscreen;
        if (restored.position)
            askedPosition = position;
    }
    // Made hidden so that its windowed placement is known before it may fill the display.
    window = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr)
        throw SdlFailure("cannot open a window");
    SDL_SetWindowMinimumSize(window, MIN_SIZE.x, MIN_SIZE.y);
    if (options.icon)
        SetIcon(*options.icon);
    SDL_SetWindowMaximumSize(window, Texture::MAX_SIZE, Texture::MAX_SIZE);
    NoteWindowedFrame();
    if (fullscreen)
        ToggleFullscreen();
}

void SdlHost::MakeRenderer() {
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (sdlRenderer == nullptr)
        sdlRenderer = SDL_CreateRenderer(window, -1, 0);
    if (sdlRenderer == nullptr) {
        const auto error = SdlFailure("cannot make a renderer");
        SDL_DestroyWindow(window);
        throw error;
    }
    SDL_RendererInfo info;
    // Only the software renderer draws into a surface that keeps the last frame, which
    // repainting just what changed needs.
    bool keepsPixels = false;
    if (SDL_GetRendererInfo(sdlRenderer, &info) == 0) {
        keepsPixels = std::string_view(info.name) == "software";
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer" +
                  (vsync ? " in step with the display" : ""));
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 &&
        mode.refresh_rate > 0) {
        framePeriod = 1.0 / mode.refresh_rate;
    }
    // The game keeps the screen awake while it runs, as a phone game does.
    SDL_DisableScreenSaver();
    renderer = std::make_unique<SdlRenderer>(sdlRenderer, session.fonts());
    recorder =
        std::make_unique<FrameRecorder>(*renderer, keepsPixels ? FrameRecorder::TargetPixels::Kept
                                                               : FrameRecorder::TargetPixels::Lost);
}

void SdlHost::SetIcon(const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning(std::string("SdlHost: no window icon: ") + SDL_GetError());
        return;
    }
    // The texture's rows go from the bottom up, the surface's from the top down.
    const auto pixels = icon.Pixels32();
    for (int y = 0; y < icon.Height(); ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    pixels.data() + static_cast<size_t>(icon.Height() - 1 - y) * icon.Width(),
                    static_cast<size_t>(icon.Width()) * sizeof(Color32));
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void SdlHost::UpdateScreenSize() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &width, &height) != 0 || width < 1 || height < 1)
        return;
    // The window manager may give more than the window's maximum; the game lays out and draws
    // for at most the largest screen it can read back.
    engine().screenSize = {std::min(width, Texture::MAX_SIZE), std::min(height, Texture::MAX_SIZE)};
}

void SdlHost::NoteWindowedFrame() {
    constexpr Uint32 notWindowed =
        SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if ((SDL_GetWindowFlags(window) & notWindowed) != 0)
        return;
    SDL_GetWindowPosition(window, &windowedFrame.x, &windowedFrame.y);
    SDL_GetWindowSize(window, &windowedFrame.width, &windowedFrame.height);
}

bool SdlHost::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlHost::ToggleFullscreen() {
    const bool fill = !IsFullscreen();
    if (fill)
        NoteWindowedFrame();
    if (SDL_SetWindowFullscreen(window, fill ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("SdlHost: cannot ") +
                     (fill ? "fill the display" : "leave full screen") + ": " + SDL_GetError());
        return;
    }
    // Not every video driver gives the window back its size. Its position is left to the
    // window manager: moving it again would shift it by the title bar on some.
    if (!fill && windowedFrame.width > 0)
        SDL_SetWindowSize(window, windowedFrame.width, windowedFrame.height);
    if (sdlRenderer != nullptr)
        UpdateScreenSize();
}

bool SdlHost::HostKey(KeyCode key, bool down) {
    if (key != KeyCode::F11)
        return false;
    if (down)
        ToggleFullscreen();
    return true;
}

void SdlHost::SetPaused(bool value) {
    if (paused == value)
        return;
    paused = value;
    engine().Pause(value);
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            NoteWindowedFrame();
            UpdateScreenSize();
            recorder->Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            recorder->Invalidate();
            break;
        case SDL_WINDOWEVENT_MOVED:
            // Some window managers put a window a border's width away from where it asked to
            // be; stored as it is, it would creep across the screen one run at a time.
            if (askedPosition && !IsFullscreen()) {
                placementOffset = {event.data1 - askedPosition->x, event.data2 - askedPosition->y};
                askedPosition.reset();
            }
            NoteWindowedFrame();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Another display may have another density.
            UpdateScreenSize();
            recorder->Invalidate();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised = true;
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised = false;
            SetPaused(false);
            recorder->Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.CancelAll(engine().input);
            break;
        default:
            break;
    }
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine().RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_F11) {
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0)
                    ToggleFullscreen();
                return;
            }
            // The desktop's quit key, the same as closing the window.
            if (event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0) {
                if (event.type == SDL_KEYDOWN)
                    engine().RequestQuit();
                return;
            }
            break;
        default:
            break;
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    input.Handle(event, engine().input, {windowWidth, windowHeight}, engine().screenSize);
}

namespace {

// SDL's wait for the next event, for at most `seconds` (none: for ever).
bool WaitForEvent(SDL_Event& event, double seconds) {
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max()) / 1000)
        return SDL_WaitEvent(&event) != 0;
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000))) != 0;
}

}  // namespace

bool SdlHost::WaitWhileHidden(double limit) {
    if (!minimised)
        return false;
    SDL_Event event;
    if (WaitForEvent(event, limit))
        HandleEvent(event);
    return true;
}

void SdlHost::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

bool SdlHost::WaitForFrameDue(double limit) {
    if (lastFrame == 0)
        return true;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto sinceLastFrame = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) / ticksPerSecond;
    };
    // SDL's own clock counts whole milliseconds, so its time-outs may end a little early.
    constexpr double SLACK = 0.001;
    const double due = engine().NextFrameDue();
    const double left = due - sinceLastFrame();
    if (left <= SLACK)
        return true;
    slept = true;
    SDL_Event event;
    if (WaitForEvent(event, std::min(left, limit))) {
        HandleEvent(event);
        return true;
    }
    return sinceLastFrame() >= due - SLACK;
}

void SdlHost::Step(int frames) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            HandleEvent(event);
        const uint64_t start = SDL_GetPerformanceCounter();
        double seconds =
            lastFrame == 0 ? framePeriod : static_cast<double>(start - lastFrame) / ticksPerSecond;
        lastFrame = start;
        if (slept) {
            // Nothing was due while the loop slept, as if frames had run that changed nothing;
            // the frame that ends the sleep is an ordinary one.
            slept = false;
            const double idle = std::max(0.0, seconds - framePeriod);
            engine().clock.Skip(idle);
            seconds -= idle;
        }
        recorder->Clear(engine().clearColor);
        engine().Frame(seconds, *recorder);
        // A renderer that does not wait for the display (or a display that does not make it
        // wait, such as a virtual one) would otherwise spin through frames nobody can see.
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        if (spent < framePeriod)
            SDL_Delay(static_cast<Uint32>((framePeriod - spent) * 1000));
    }
}

std::shared_ptr<Texture> SdlHost::Screenshot() const {
    renderer->Clear(session.engine().clearColor);
    session.engine().Draw(*renderer);
    auto pixels = renderer->ReadPixels();
    renderer->Present();
    // What it showed may differ from the last frame (a scene load came after its drawing).
    recorder->Invalidate();
    return pixels;
}

void SdlHost::SaveScreenshot(const std::filesystem::path& path) const {
    Files::WriteAllBytesAtomic(path, Png::Encode(*Screenshot()));
}

void SdlHost::Resize(int width, int height) {
    CheckSize({width, height});
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const Vector2Int drawable = engine().screenSize;
    // Window coordinates per drawable pixel: 1, except on a high-density display.
    const double sx = drawable.x > 0 && windowWidth > 0 ? double(windowWidth) / drawable.x : 1;
    const double sy = drawable.y > 0 && windowHeight > 0 ? double(windowHeight) / drawable.y : 1;
    SDL_SetWindowSize(window, std::max(1, static_cast<int>(std::lround(width * sx))),
                      std::max(1, static_cast<int>(std::lround(height * sy))));
    UpdateScreenSize();
}

}  // namespace engine
