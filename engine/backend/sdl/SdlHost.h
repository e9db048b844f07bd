// Runs the engine in a resizable portrait window. Drawing goes through an SDL_Renderer and
// SdlRenderer, text through SdlFonts, input from the mouse, touch and keyboard through SdlInput.
// Frames keep in step with the display: the renderer waits for vertical sync where it can, and
// otherwise the host sleeps out the rest of the display's refresh period, so a frame never comes
// faster than the screen can show it. Between frames the loop may sleep in WaitForFrameDue until
// an event comes or the engine has a frame due; a frame whose drawing is the same as the one on
// screen is neither drawn nor shown (FrameRecorder), unless the window lost its picture.
//
// A window needs a display: SDL's off-screen and dummy video drivers are taken only when
// SDL_VIDEODRIVER names them, so without a display the host fails to start instead of running
// unseen.
//
// The renderer is SDL's software renderer unless the SDL_RENDER_DRIVER environment variable
// names another: with framebuffer acceleration off it shows the first frame soonest and keeps
// OpenGL out of the process, and it draws exactly what the headless host draws.
//
// The window's events: closing it asks the engine to quit; minimising it pauses the application
// (Engine::Pause(true)) until it is restored; losing the focus cancels the pointers and keys
// held; a new size becomes Engine::screenSize (at most Texture::MAX_SIZE a side, as every size
// that enters), and the canvases re-fit in the next frame. F11 switches between the window and
// the whole display, from the keyboard as from Key(); Ctrl+Q from the keyboard quits as closing
// the window does; the game never sees those keys.
//
// The window asks for high-density drawing: Engine::screenSize, screenshots, Size() and
// Resize() are in drawable pixels, and pointer positions are scaled from window coordinates to
// them, so the interface is drawn sharp at the display's density.
//
// Without a size in the options the window opens where it was when the last one closed, and in
// full screen if it was (WindowPlacement, checked against the displays there are now); with one
// it opens at that size, centred and windowed. The placement is stored when the host goes.
//
// Like every host, it holds a HostSession: the engine, the fonts, the data folder override when
// one is given, the preference store's session and the screen capture. SDL's video starts
// before the session and stops after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/IHost.h"
#include "engine/backend/HostSession.h"
#include "engine/backend/sdl/SdlInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class FrameRecorder;
class Texture;
class SdlFonts;
class SdlRenderer;

class SdlHost final : public IHost {
public:
    // 9:16, and short enough for a 1080-line screen with a task bar and the window's title bar.
    static constexpr Vector2Int DEFAULT_SIZE{540, 960};
    // Below this a window shows nothing useful.
    static constexpr Vector2Int MIN_SIZE{180, 320};

    struct Options {
        std::string title;
        // In window coordinates. {0, 0}: the stored placement, else DEFAULT_SIZE made smaller
        // (keeping 9:16) on a display too small for it.
        Vector2Int size{0, 0};
        // Empty: the platform's default data folder.
        std::filesystem::path dataFolder;
        // The window's icon, for window lists and task bars that do not read the desktop
        // entry; none when null.
        std::shared_ptr<Texture> icon = {};
    };

    // Throws std::invalid_argument for a bad size, std::runtime_error when there is no display
    // (its message names --headless, the way to run without one) or no window or renderer can be
    // made.
    explicit SdlHost(Options options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    Engine& engine() override { return session.engine(); }

    // Handles the window's events, then runs and shows one frame per call, each as long as the
    // real time since the previous one.
    void Step(int frames = 1) override;
    // While the window is minimised, sleeps until an event comes or `limit` seconds have passed,
    // instead of drawing frames nobody sees, and returns true; the caller looks at what else it
    // waits for and asks again. Returns false at once while the window shows.
    bool WaitWhileHidden(double limit = Engine::NO_FRAME_DUE);
    // Sleeps, at most `limit` seconds, until an event comes or the engine's next frame is due
    // (Engine::NextFrameDue), and tells whether a frame is due now: with nothing due and no
    // limit, until the next event, however long. The time slept passes on the engine's clocks
    // before the next frame, which itself lasts one refresh period, so nothing leaps after a long
    // sleep.
    bool WaitForFrameDue(double limit = Engine::NO_FRAME_DUE);

    // Draws the present state again and reads it back, as the window's contents are not kept
    // once a frame is shown.
    std::shared_ptr<Texture> Screenshot() const override;
    void SaveScreenshot(const std::filesystem::path& path) const override;

    // Asks for a new size in drawable pixels; Size() then tells what the window got.
    void Resize(int width, int height) override;
    Vector2Int Size() const override { return session.engine().screenSize; }

    // A message box for a run that cannot go on, with no window of its own; where there is no
    // display it shows nothing.
    static void ShowError(const std::string& title, const std::string& message);

    // Between the window and the whole display (the desktop's mode, not a change of mode).
    void ToggleFullscreen();
    bool IsFullscreen() const;

    // Whether the renderer itself waits for the display.
    bool HasVsync() const { return vsync; }

protected:
    bool HostKey(KeyCode key, bool down) override;

private:
    // SDL's video subsystem, with the hints it starts with, for the length of the host.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void OpenWindow();
    void MakeRenderer();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void UpdateScreenSize();
    void SetIcon(const Texture& icon);
    // Remembers the window's placement while it is an ordinary window, for Save at the end.
    void NoteWindowedFrame();

    Options options;
    Video video;
    HostSession session;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<FrameRecorder> recorder;
    SdlInput input;
    RectInt windowedFrame;
    // Where the window asked to open, until the window manager says where it put it, and the
    // difference between the two, taken off again when the placement is stored.
    std::optional<Vector2Int> askedPosition;
    Vector2Int placementOffset{0, 0};
    bool vsync = false;
    double framePeriod = 1.0 / 60;
    uint64_t lastFrame = 0;
    // The loop slept since the last frame, so the time since then was idle.
    bool slept = false;
    bool minimised = false;
    bool paused = false;
};

}  // namespace engine
