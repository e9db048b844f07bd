// Runs the engine without a window, for tests and --headless: a virtual clock, off-screen
// software rendering through the same renderer a window uses, injected input and screenshots.
//
// The host's HostSession owns the engine, the fonts, the data folder override when one is given,
// the preference store's session and the screen capture, set up and taken down as in every host.
//
// Input coordinates are screenshot pixels: origin at the TOP left, y growing downwards. The host
// turns them into the engine's lower-left origin as y' = screen height - y, so the pixel at row r
// of a screenshot has its centre at y = r + 0.5.
//
// F11 does what it does in a window: the screen switches to the size of a display (`display`,
// landscape by default) and back to the size it had.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/IHost.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/backend/HostSession.h"

namespace engine {

class FrameRecorder;
class SdlFonts;
class SdlRenderer;
class SoftwareTarget;

class HeadlessHost final : public IHost {
public:
    struct Options {
        Vector2Int size{576, 1024};
        // What full screen fills.
        Vector2Int display{1920, 1080};
        double frameSeconds = 1.0 / 60;
        // Empty: the platform's default data folder.
        std::filesystem::path dataFolder;
    };

    // Throws std::invalid_argument for a bad size or frame length, std::runtime_error when the
    // off-screen renderer cannot be made.
    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Engine& engine() override { return session.engine(); }
    SdlRenderer& renderer();
    const FrameRecorder& recorder() const { return *frameRecorder; }
    SdlFonts& fonts() { return *session.fonts(); }

    // Runs whole frames of frameSeconds each, drawing what changed as a window does.
    void Step(int frames = 1) override;
    // Runs as many frames as it takes for at least `seconds` to pass.
    void Wait(double seconds);

    // A mouse click at one point: down, a frame, up, a frame. Takes two frames.
    void Tap(float x, float y);

    // What the last frame drew.
    std::shared_ptr<Texture> Screenshot() const override;
    // Throws std::runtime_error when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& path) const override;

    // A new screen size from the next frame on; cached uploads are made again. Throws
    // std::invalid_argument for a size outside 1..Texture::MAX_SIZE. Leaves full screen.
    void Resize(int width, int height) override;
    Vector2Int Size() const override { return size; }

    // Between the screen's own size and the display's.
    void ToggleFullscreen();
    bool IsFullscreen() const { return windowed.has_value(); }

protected:
    bool HostKey(KeyCode key, bool down) override;

private:
    void MakeTarget(Vector2Int newSize);

    Options options;
    HostSession session;
    Vector2Int size;
    // The size to go back to, while full screen.
    std::optional<Vector2Int> windowed;
    std::unique_ptr<SoftwareTarget> target;
    std::unique_ptr<FrameRecorder> frameRecorder;
};

}  // namespace engine
