// Runs the engine on a web page. The browser drives the frames: the page's loop asks FrameDue once
// per display refresh and runs a frame only when the engine has one due (never a blocking wait).
// Drawing goes through the same software renderer as the other hosts onto a surface of the
// canvas's size in device pixels, and CanvasPresenter puts what changed onto the canvas; text
// comes from the bundled faces, input from the page's touch, mouse and key events through
// SdlInput, as a window's would.
//
// The page tells the host of its canvas's size (the phone rotating, the browser's bars coming
// and going), of being hidden (the application pauses, and what was saved is flushed) and of the
// first gesture, at which the sound starts (browsers refuse it before one). Once the page's
// driver speaks, frames run only through its commands, 1/60 s each, as headless.
//
// Like the other hosts, it holds a HostSession: the engine, the fonts, the data folder override,
// the preference store's session and the screen capture; the data folder must be loaded from the
// browser's storage before the host is made (WebStorage).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/IHost.h"
#include "engine/backend/HostSession.h"
#include "engine/backend/sdl/SdlInput.h"

union SDL_Event;

namespace engine {

class CanvasPresenter;
class FrameRecorder;
class SdlFonts;
class SdlRenderer;
class SoftwareTarget;

class WebHost final : public IHost {
public:
    static constexpr double DRIVEN_FRAME_SECONDS = 1.0 / 60;
    // One frame at the latest this long after the last, as SdlHost does.
    static constexpr double IDLE_FRAME_LIMIT = 0.5;

    struct Options {
        // The canvas in device pixels.
        Vector2Int size{576, 1024};
        std::filesystem::path dataFolder;
        // Called once, inside the first gesture's event.
        std::function<void()> firstGesture;
    };

    // Throws std::invalid_argument for a bad size, std::runtime_error when the surface or its
    // renderer cannot be made.
    explicit WebHost(Options options);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // The host the page's events go to, or null.
    static WebHost* Current();

    Engine& engine() override { return session.engine(); }
    // Whole frames: each as long as the real time since the last one (less the time the loop
    // idled with nothing due, which passes on the clock as frames that changed nothing), or
    // 1/60 s once driven.
    void Step(int frames = 1) override;
    // Asked by the page's loop at every display refresh: whether a frame is due now. Never while
    // the page is hidden or the driver steers.
    bool FrameDue();
    // From now on frames run only through Step (the page's driver).
    void Drive() { driven = true; }
    // Hosts made from now on are driven from their first frame.
    static void DriveFromStart();

    std::shared_ptr<Texture> Screenshot() const override;
    void SaveScreenshot(const std::filesystem::path& path) const override;
    void Resize(int width, int height) override;
    Vector2Int Size() const override { return size; }

    // The page's events. Positions are fractions of the canvas, from its top left.
    void Handle(const SDL_Event& event);
    // Lets go of every pointer and key held, as when the browser takes the touches over.
    void CancelInput();
    void SetHidden(bool hidden);
    void Gesture();

private:
    void MakeTarget(Vector2Int newSize);
    void RunFrame(double seconds);

    Options options;
    HostSession session;
    Vector2Int size;
    std::unique_ptr<SoftwareTarget> target;
    std::unique_ptr<CanvasPresenter> presenter;
    std::unique_ptr<FrameRecorder> recorder;
    SdlInput input;
    double lastFrame = 0;
    // The loop came and found no frame due since the last frame.
    bool idled = false;
    bool driven = false;
    bool hidden = false;
    bool gestured = false;
};

}  // namespace engine
