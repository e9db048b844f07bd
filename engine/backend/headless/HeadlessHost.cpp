#include "engine/backend/headless/HeadlessHost.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/FrameRecorder.h"
#include "engine/PlayerPrefs.h"
#include "engine/Png.h"
#include "engine/ScreenCapture.h"
#include "engine/backend/sdl/OffscreenCapture.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

namespace {
void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::MAX_SIZE || height > Texture::MAX_SIZE) {
        throw std::invalid_argument("HeadlessHost: screen size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is outside 1.." +
                                    std::to_string(Texture::MAX_SIZE));
    }
}
}  // namespace

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options_)
    : engineInstance(std::make_unique<Engine>()),
      options(std::move(options_)),
      sdlFonts(std::make_shared<SdlFonts>()) {
    if (options.frameSeconds <= 0) {
        throw std::invalid_argument("HeadlessHost: a frame must last longer than 0 s");
    }
    CheckSize(options.display.x, options.display.y);
    MakeTarget(options.size);
    if (sdlFonts->HasFaces())
        Fonts::Install(sdlFonts);
    if (!options.dataFolder.empty())
        DataFolder::SetOverride(options.dataFolder);
    PlayerPrefs::Load();
    ScreenCapture::Install(
        [this] { return OffscreenCapture::Draw(*engineInstance, size, sdlFonts); });
}

HeadlessHost::~HeadlessHost() {
    ScreenCapture::Install(nullptr);
    // The scenes go first: their quit and destroy hooks may still write preferences.
    engineInstance.reset();
    PlayerPrefs::Unload();
    if (!options.dataFolder.empty())
        DataFolder::SetOverride({});
    DropTarget();
    if (Fonts::Installed() == sdlFonts.get())
        Fonts::Install(nullptr);
}

void HeadlessHost::MakeTarget(Vector2Int newSize) {
    CheckSize(newSize.x, newSize.y);
    // The new target is made before the old one goes, so a failure leaves the host drawing.
    SDL_Surface* newSurface =
        SDL_CreateRGBSurfaceWithFormat(0, newSize.x, newSize.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* newRenderer =
        newSurface != nullptr ? SDL_CreateSoftwareRenderer(newSurface) : nullptr;
    if (newRenderer == nullptr) {
        const std::string reason = SDL_GetError();
        if (newSurface != nullptr)
            SDL_FreeSurface(newSurface);
        throw std::runtime_error("HeadlessHost: cannot make the off-screen renderer: " + reason);
    }
    DropTarget();
    surface = newSurface;
    softwareRenderer = newRenderer;
    size = newSize;
    sdlRenderer = std::make_unique<SdlRenderer>(softwareRenderer, sdlFonts);
    frameRecorder = std::make_unique<FrameRecorder>(*sdlRenderer);
    engineInstance->screenSize = size;
}

void HeadlessHost::DropTarget() {
    frameRecorder.reset();
    sdlRenderer.reset();
    if (softwareRenderer != nullptr)
        SDL_DestroyRenderer(softwareRenderer);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    softwareRenderer = nullptr;
    surface = nullptr;
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        frameRecorder->Clear(engineInstance->clearColor);
        engineInstance->Frame(options.frameSeconds, *frameRecorder);
    }
}

void HeadlessHost::Wait(double seconds) {
    // The small slack keeps 0.5 s at 1/60 s a frame from becoming 31 frames by rounding.
    const double frames = std::ceil(seconds / options.frameSeconds - 1e-9);
    if (frames > 0)
        Step(static_cast<int>(frames));
}

void HeadlessHost::Tap(float x, float y) {
    PointerDown(MOUSE_POINTER_ID, x, y);
    Step();
    PointerUp(MOUSE_POINTER_ID, x, y);
    Step();
}

std::shared_ptr<Texture> HeadlessHost::Screenshot() const {
    return sdlRenderer->ReadPixels();
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& path) const {
    Files::WriteAllBytesAtomic(path, Png::Encode(*Screenshot()));
}

void HeadlessHost::Resize(int width, int height) {
    MakeTarget({width, height});
    windowed.reset();
}

void HeadlessHost::ToggleFullscreen() {
    if (windowed) {
        MakeTarget(*windowed);
        windowed.reset();
    } else {
        const Vector2Int own = size;
        MakeTarget(options.display);
        windowed = own;
    }
}

bool HeadlessHost::HostKey(KeyCode key, bool down) {
    if (key != KeyCode::F11)
        return false;
    if (down)
        ToggleFullscreen();
    return true;
}

}  // namespace engine
