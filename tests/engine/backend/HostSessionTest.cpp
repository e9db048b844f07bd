#include "engine/backend/HostSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/DataFolder.h"
#include "engine/Fonts.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Texture.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Looks, while the scene is torn down, at what the session still has installed.
class WatchesTheTeardown : public Behaviour {
public:
    static inline std::optional<bool> captureAtTeardown;
    static inline std::optional<bool> preferencesAtTeardown;

protected:
    void OnDestroy() override {
        captureAtTeardown = ScreenCapture::Capture() != nullptr;
        // Still the session's store: the value set in the run is there to be saved.
        preferencesAtTeardown = PlayerPrefs::GetInt("kept") == 1;
    }
};

TEST(HostSession, InstallsEverythingForItsRunAndTakesItDownInTheReverseOrder) {
    TempFolder data;
    const auto picture = Texture::Create(1, 1);
    {
        HostSession session(data.Path(), [picture] { return picture; });
        EXPECT_TRUE(Engine::Exists());
        EXPECT_EQ(&Engine::Current(), &session.engine());
        EXPECT_EQ(Fonts::Installed(), session.fonts().get());
        EXPECT_EQ(DataFolder::Path(), data.Path());
        EXPECT_EQ(ScreenCapture::Capture(), picture);
        PlayerPrefs::SetInt("kept", 1);
        GameObject::Create("watcher")->AddComponent<WatchesTheTeardown>();
    }
    EXPECT_EQ(WatchesTheTeardown::captureAtTeardown, false) << "the capture goes before the scenes";
    EXPECT_EQ(WatchesTheTeardown::preferencesAtTeardown, true);
    EXPECT_FALSE(Engine::Exists());
    EXPECT_EQ(Fonts::Installed(), nullptr);
    EXPECT_EQ(ScreenCapture::Capture(), nullptr);

    // Saved after the scenes went, into the session's folder.
    DataFolder::SetOverride(data.Path());
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    PlayerPrefs::Unload();
    DataFolder::SetOverride({});
}

}  // namespace
}  // namespace engine
