/*
 * Draws frames in software into an off-screen target and moves the engine on by a fixed time per
 * frame, whatever the wall clock says. The target, its recorder, `size` and the engine's screen
 * size change together in MakeTarget, which construction, resizing and the fullscreen toggle all
 * go through. Wait and Tap advance through Step, and a screenshot reads the current target's
 * pixels as they stand.
 */
#include "engine/backend/headless/HeadlessHost.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Files.h"
#include "engine/FrameRecorder.h"
#include "engine/Png.h"
#include "engine/backend/sdl/OffscreenCapture.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SoftwareTarget.h"

namespace engine {

namespace {
void CheckSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1 || size.x > Texture::MAX_SIZE || size.y > Texture::MAX_SIZE) {
        throw std::invalid_argument("HeadlessHost: screen size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
}

// Before anything is set up, so that bad options leave nothing behind.
HeadlessHost::Options Checked(HeadlessHost::Options options) {
    if (options.frameSeconds <= 0)
        throw std::invalid_argument("HeadlessHost: a frame must last longer than 0 s");
    CheckSize(options.display);
    CheckSize(options.size);
    return options;
}
}  // namespace

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

// The capture reads `size` when it is called, so it follows later resizes.
HeadlessHost::HeadlessHost(Options options_)
    : options(Checked(std::move(options_))), session(options.dataFolder, [this] {
          return OffscreenCapture::Draw(engine(), size, session.fonts());
      }) {
    MakeTarget(options.size);
}

HeadlessHost::~HeadlessHost() = default;

SdlRenderer& HeadlessHost::renderer() {
    return target->renderer();
}

void HeadlessHost::MakeTarget(Vector2Int newSize) {
    CheckSize(newSize);
    // The new target is made before the old one goes, so a failure leaves the host drawing.
    auto next =
        std::make_unique<SoftwareTarget>(newSize, SDL_PIXELFORMAT_ARGB8888, session.fonts(),
                                         "HeadlessHost: cannot make the off-screen renderer");
    // The recorder was made on the old target's renderer, so it goes before that target does.
    frameRecorder.reset();
    target = std::move(next);
    size = newSize;
    frameRecorder = std::make_unique<FrameRecorder>(target->renderer());
    engine().screenSize = size;
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        frameRecorder->Clear(engine().clearColor);
        engine().Frame(options.frameSeconds, *frameRecorder);
    }
}

void HeadlessHost::Wait(double seconds) {
    // The small slack keeps 0.5 s at 1/60 s a frame from becoming 31 frames by rounding.
    const double frames = std::ceil(seconds / options.frameSeconds - 1e-9);
    // At 1/60 s a frame, 0.51 s is 30.6 frames and runs 31; zero or less runs none.
    if (frames > 0)
        Step(static_cast<int>(frames));
}

// Press and release each get a frame of their own, so a tap moves time on by two frames.
void HeadlessHost::Tap(float x, float y) {
    PointerDown(MOUSE_POINTER_ID, x, y);
    Step();
    PointerUp(MOUSE_POINTER_ID, x, y);
    Step();
}

std::shared_ptr<Texture> HeadlessHost::Screenshot() const {
    return target->renderer().ReadPixels();
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& path) const {
    Files::WriteAllBytesAtomic(path, Png::Encode(*Screenshot()));
}

void HeadlessHost::Resize(int width, int height) {
    MakeTarget({width, height});
    // The size just set counts as windowed, so the next toggle goes to the display size.
    windowed.reset();
}

void HeadlessHost::ToggleFullscreen() {
    if (windowed) {
        MakeTarget(*windowed);
        windowed.reset();
    } else {
        // Copied first, as MakeTarget overwrites `size`, and stored only after it succeeds, so a
        // failure does not count as fullscreen.
        const Vector2Int own = size;
        MakeTarget(options.display);
        windowed = own;
    }
}

bool HeadlessHost::HostKey(KeyCode key, bool down) {
    if (key != KeyCode::F11)
        return false;
    // The release is taken as well but toggles nothing.
    if (down)
        ToggleFullscreen();
    return true;
}

}  // namespace engine
