// What every host (window, headless, browser) sets up for its run, in one order, and takes down
// in the reverse one: the engine, made first so that it is current while the host is built; the
// fonts; the data folder override, when a folder is given; the preference store's session
// (PlayerPrefs::Load); and the screen capture. Going, the capture goes first and the engine's
// scenes next, as their quit and destroy hooks may still write preferences; then the preferences
// are saved and unloaded, and the data folder and fonts uninstalled.
//
// A host holds it before anything it builds on the engine, so that a host constructor that
// throws halfway leaves nothing installed.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/ScreenCapture.h"

namespace engine {

class SdlFonts;

class HostSession {
public:
    // `capture` draws the screen for ScreenCapture; it is called only after the host is built.
    HostSession(std::filesystem::path dataFolder, ScreenCapture::Capturer capture);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The session's constness is not the engine's: a const host still draws through it.
    Engine& engine() const { return *engineInstance; }
    const std::shared_ptr<SdlFonts>& fonts() const { return sdlFonts; }

private:
    std::unique_ptr<Engine> engineInstance;
    std::shared_ptr<SdlFonts> sdlFonts;
    std::filesystem::path dataFolder;
};

}  // namespace engine
