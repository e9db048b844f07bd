/*
 * Sets up the process-wide services of a host's run in the constructor and undoes them in the
 * destructor.
 */
#include "engine/backend/HostSession.h"

#include <utility>

#include "engine/DataFolder.h"
#include "engine/Fonts.h"
#include "engine/PlayerPrefs.h"
#include "engine/backend/sdl/SdlFonts.h"

namespace engine {

HostSession::HostSession(std::filesystem::path dataFolder_, ScreenCapture::Capturer capture)
    : engineInstance(std::make_unique<Engine>()),
      sdlFonts(std::make_shared<SdlFonts>()),
      dataFolder(std::move(dataFolder_)) {
    // Installed before its faces are known: without any, it measures as the engine would.
    Fonts::Install(sdlFonts);
    if (!dataFolder.empty())
        DataFolder::SetOverride(dataFolder);
    PlayerPrefs::Load();
    ScreenCapture::Install(std::move(capture));
}

HostSession::~HostSession() {
    ScreenCapture::Install(nullptr);
    // Reset by hand: as a member it would go only after this body, with the preferences already
    // unloaded.
    engineInstance.reset();
    PlayerPrefs::Unload();
    if (!dataFolder.empty())
        DataFolder::SetOverride({});
    // Fonts that someone else has installed since are left in place.
    if (Fonts::Installed() == sdlFonts.get())
        Fonts::Install(nullptr);
}

}  // namespace engine
