#include "engine/backend/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Files.h"
#include "engine/FrameRecorder.h"
#include "engine/PlayerPrefs.h"
#include "engine/Png.h"
#include "engine/SaveFlush.h"
#include "engine/Texture.h"
#include "engine/backend/sdl/OffscreenCapture.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SoftwareTarget.h"
#include "engine/backend/web/CanvasPresenter.h"

namespace engine {

namespace {

WebHost* current = nullptr;
bool drivenFromStart = false;

void CheckSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1 || size.x > Texture::MAX_SIZE || size.y > Texture::MAX_SIZE) {
        throw std::invalid_argument("WebHost: canvas size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
}

double Now() {
    return emscripten_get_now() / 1000;
}

}  // namespace

WebHost* WebHost::Current() {
    return current;
}

void WebHost::DriveFromStart() {
    drivenFromStart = true;
}

WebHost::WebHost(Options options_)
    : options(std::move(options_)), session(options.dataFolder, [this] {
          return OffscreenCapture::Draw(engine(), size, session.fonts());
      }) {
    MakeTarget(options.size);
    driven = drivenFromStart;
    current = this;
}

WebHost::~WebHost() {
    current = nullptr;
}

void WebHost::MakeTarget(Vector2Int newSize) {
    CheckSize(newSize);
    // Bytes in the canvas's order (red, green, blue, alpha), so pixels go to it uncopied. The
    // new target is made before the old one goes, so a failure leaves the host drawing.
    auto next = std::make_unique<SoftwareTarget>(newSize, SDL_PIXELFORMAT_RGBA32, session.fonts(),
                                                 "WebHost: cannot make the canvas's surface");
    recorder.reset();
    presenter.reset();
    target = std::move(next);
    size = newSize;
    presenter = std::make_unique<CanvasPresenter>(target->renderer(), target->surface());
    recorder = std::make_unique<FrameRecorder>(*presenter);
    engine().screenSize = size;
}

void WebHost::RunFrame(double seconds) {
    recorder->Clear(engine().clearColor);
    engine().Frame(seconds, *recorder);
    // A page can be closed at any moment without the application quitting, so the preferences
    // are saved as soon as they change (nothing is written while they do not).
    PlayerPrefs::Save();
}

void WebHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const double now = Now();
        double seconds =
            driven || lastFrame == 0 ? DRIVEN_FRAME_SECONDS : std::max(0.0, now - lastFrame);
        if (idled && !driven) {
            // Nothing was due while the loop idled, as if frames had run that changed nothing;
            // the frame that ends the wait is an ordinary one.
            const double idle = std::max(0.0, seconds - DRIVEN_FRAME_SECONDS);
            engine().clock.Skip(idle);
            seconds -= idle;
        }
        idled = false;
        lastFrame = now;
        RunFrame(seconds);
    }
}

bool WebHost::FrameDue() {
    if (driven || hidden)
        return false;
    if (lastFrame == 0)
        return true;
    const double due = std::min(engine().NextFrameDue(), IDLE_FRAME_LIMIT);
    // Half a refresh early is on time: the page's loop comes once per refresh.
    if (Now() - lastFrame < due - 0.5 / 60) {
        idled = true;
        return false;
    }
    return true;
}

std::shared_ptr<Texture> WebHost::Screenshot() const {
    return target->renderer().ReadPixels();
}

void WebHost::SaveScreenshot(const std::filesystem::path& path) const {
    Files::WriteAllBytesAtomic(path, Png::Encode(*Screenshot()));
}

void WebHost::Resize(int width, int height) {
    if (Vector2Int{width, height} == size)
        return;
    MakeTarget({width, height});
}

void WebHost::Handle(const SDL_Event& event) {
    input.Handle(event, engine().input, size, size);
}

void WebHost::CancelInput() {
    input.CancelAll(engine().input);
}

void WebHost::SetHidden(bool value) {
    if (hidden == value)
        return;
    hidden = value;
    if (hidden)
        CancelInput();
    // Pausing saves; the flush then carries it to the browser's storage before the page may go.
    engine().Pause(hidden);
    SaveFlush::FlushNow();
    // The time away is no frame's duration.
    lastFrame = 0;
}

void WebHost::Gesture() {
    if (gestured)
        return;
    gestured = true;
    if (options.firstGesture)
        options.firstGesture();
}

}  // namespace engine
