/*
 * Runs a whole engine without a window and checks what goes in and what comes out. Pointer and key
 * calls are handed to the host, a Step carries them into a frame, and the test then reads the
 * engine's input, its clock or a screenshot. Coordinates are given from the top left, while the
 * engine's input counts from the lower left. Each test gets a temporary data folder, so
 * preferences written by one host are found only by another host opened on the same folder.
 */
#include "engine/backend/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Png.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "tests/engine/backend/DrawCalls.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::DrawCalls;
using testing_support::TempFolder;

constexpr Vector2Int SMALL{64, 48};

HeadlessHost::Options Small(const std::filesystem::path& dataFolder) {
    HeadlessHost::Options options;
    options.size = SMALL;
    options.dataFolder = dataFolder;
    return options;
}

// Colours are compared as text so that a failed check prints the four channels.
std::string Describe(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

class HeadlessHostTest : public testing::Test {
protected:
    TempFolder data;
};

TEST_F(HeadlessHostTest, TurnsTopLeftCoordinatesIntoTheEnginesLowerLeft) {
    HeadlessHost host(Small(data.Path()));
    const struct {
        Vector2 given;
        Vector2 expected;
    } cases[] = {{{0, 0}, {0, 48}}, {{10, 5}, {10, 43}}, {{63.5f, 47.5f}, {63.5f, 0.5f}}};
    // Only y is turned over, as the height minus the given y: 48 - 5 = 43 and 48 - 47.5 = 0.5,
    // with x left as it is. Fractions survive.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.given.x) + "," + std::to_string(c.given.y));
        host.PointerDown(MOUSE_POINTER_ID, c.given.x, c.given.y);
        host.Step();
        EXPECT_TRUE(host.engine().input.PrimaryDown());
        EXPECT_EQ(host.engine().input.PrimaryPosition(), c.expected);
        // The release gets a frame of its own, so the next case starts with the pointer up and its
        // PrimaryDown comes from a new press.
        host.PointerUp(MOUSE_POINTER_ID, c.given.x, c.given.y);
        host.Step();
    }
}

TEST_F(HeadlessHostTest, TapPressesInOneFrameAndReleasesInTheNext) {
    HeadlessHost host(Small(data.Path()));
    bool downSeen = false, upSeen = false;
    int64_t downFrame = -1, upFrame = -1;
    // Tap runs its frames before it returns, so the press can only be seen from inside them. The
    // probe looks at the input during the drawing of each frame and notes the frame number.
    auto* probe = GameObject::Create("probe")->AddComponent<DrawCalls>();
    probe->draw = [&](IRenderer&) {
        Input& input = host.engine().input;
        if (input.PrimaryDown())
            downSeen = true, downFrame = host.engine().clock.frameCount;
        if (input.PrimaryUp())
            upSeen = true, upFrame = host.engine().clock.frameCount;
    };
    host.Tap(20, 8);
    EXPECT_TRUE(downSeen);
    EXPECT_TRUE(upSeen);
    EXPECT_EQ(upFrame, downFrame + 1);
    // The position stays readable after the release: 48 - 8 = 40.
    EXPECT_EQ(host.engine().input.PrimaryPosition(), Vector2(20, 40));
}

TEST_F(HeadlessHostTest, KeysReachTheNextFrame) {
    HeadlessHost host(Small(data.Path()));
    host.Key(KeyCode::Escape, true);
    // The key has been handed over but no frame has run, so the engine must not see it yet.
    EXPECT_FALSE(host.engine().input.GetKeyDown(KeyCode::Escape));
    host.Step();
    EXPECT_TRUE(host.engine().input.GetKeyDown(KeyCode::Escape));
    host.Key(KeyCode::Escape, false);
    host.Step();
    EXPECT_TRUE(host.engine().input.GetKeyUp(KeyCode::Escape));
}

TEST_F(HeadlessHostTest, RunsOnAVirtualClock) {
    const struct {
        double frameSeconds;
        double wait;
        int64_t frames;
    } cases[] = {{1.0 / 60, 0.5, 30}, {1.0 / 60, 1.0 / 60, 1},
                 {0.1, 1, 10},        {0.1, 0.25, 3},
                 {0.1, 0, 0},         {0.1, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameSeconds) + " s a frame, wait " + std::to_string(c.wait));
        HeadlessHost::Options options = Small(data.Path());
        options.frameSeconds = c.frameSeconds;
        HeadlessHost host(options);
        host.Wait(c.wait);
        EXPECT_EQ(host.engine().clock.frameCount, c.frames);
        // The clock shows the frames that ran and not the wait asked for, so after waiting 0.25 s
        // it reads 0.3.
        EXPECT_NEAR(host.engine().clock.time, static_cast<double>(c.frames) * c.frameSeconds, 1e-9);
    }
}

TEST_F(HeadlessHostTest, ScreenshotShowsWhatTheSceneDrew) {
    HeadlessHost host(Small(data.Path()));
    auto texture = Texture::Create(1, 2);
    texture->SetPixel(0, 0, Color32{0, 255, 0, 255});
    texture->SetPixel(0, 1, Color32{0, 0, 255, 255});
    // Point filtering keeps the edge between the two texels hard. Blended colours near it would
    // fail the exact comparisons below.
    texture->SetFilterMode(Texture::FilterMode::Point);
    texture->Apply();
    GameObject::Create("scenery")->AddComponent<DrawCalls>()->draw = [&](IRenderer& r) {
        r.FillRect({4, 6, 10, 2}, Color(1, 0, 0));
        // The 1 by 2 texture is stretched to 4 by 8 pixels, so each texel covers a 4 by 4 block:
        // row 0, green, at y 20 to 23 and row 1, blue, at y 24 to 27.
        r.DrawTexture(*texture, {0, 0, 1, 2}, {30, 20, 4, 8}, Color::White());
    };
    host.Step(3);

    auto shot = host.Screenshot();
    ASSERT_EQ(shot->Width(), SMALL.x);
    ASSERT_EQ(shot->Height(), SMALL.y);
    // The points sit on the edges of what was drawn. The red rectangle covers x 4 to 13 and y 6 to
    // 7, so (13, 7) is its last pixel, while (14, 7) and (4, 8) are the first ones outside and
    // show the black background.
    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {{4, 6, {255, 0, 0, 255}},   {13, 7, {255, 0, 0, 255}},  {14, 7, {0, 0, 0, 255}},
                 {4, 8, {0, 0, 0, 255}},     {30, 20, {0, 255, 0, 255}}, {33, 23, {0, 255, 0, 255}},
                 {30, 24, {0, 0, 255, 255}}, {33, 27, {0, 0, 255, 255}}, {30, 28, {0, 0, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(Describe(shot->GetPixel32(c.x, c.y)), Describe(c.expected));
    }
    // Three frames and a screenshot drew the texture, but its pixels did not change after Apply,
    // so one upload has to serve them all.
    EXPECT_EQ(host.renderer().TextureUploads(), 1);

    const auto file = data / "shot.png";
    // No frame runs between the two pictures, so the saved file must decode to the same pixels as
    // the screenshot in memory.
    host.SaveScreenshot(file);
    auto bytes = Files::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    auto decoded = Png::Decode(*bytes);
    EXPECT_EQ(decoded->Pixels32().size(), shot->Pixels32().size());
    EXPECT_TRUE(std::equal(decoded->Pixels32().begin(), decoded->Pixels32().end(),
                           shot->Pixels32().begin()));
}

TEST_F(HeadlessHostTest, ResizeChangesTheScreenAndTheCoordinates) {
    HeadlessHost host(Small(data.Path()));
    host.Resize(30, 20);
    EXPECT_EQ(host.Size(), Vector2Int(30, 20));
    EXPECT_EQ(host.engine().screenSize, Vector2Int(30, 20));
    host.PointerDown(MOUSE_POINTER_ID, 3, 4);
    host.Step();
    // The turn uses the new height: 20 - 4 = 16. With the old one it would give 44.
    EXPECT_EQ(host.engine().input.PrimaryPosition(), Vector2(3, 16));
    EXPECT_EQ(host.Screenshot()->Width(), 30);
    EXPECT_EQ(host.renderer().OutputSize(), Vector2Int(30, 20));

    EXPECT_THROW(host.Resize(0, 10), std::invalid_argument);
    EXPECT_EQ(host.Size(), Vector2Int(30, 20)) << "a refused size keeps the old screen";
    // The host must still be able to run a frame after the refused size.
    host.Step();
}

TEST_F(HeadlessHostTest, RefusesAnUnusableScreenOrClock) {
    HeadlessHost::Options wide = Small(data.Path());
    // One pixel over the limit in one direction is enough to be refused.
    wide.size = {Texture::MAX_SIZE + 1, 10};
    EXPECT_THROW(HeadlessHost{wide}, std::invalid_argument);
    HeadlessHost::Options frozen = Small(data.Path());
    // With frames of no length the virtual clock would never advance.
    frozen.frameSeconds = 0;
    EXPECT_THROW(HeadlessHost{frozen}, std::invalid_argument);
}

TEST_F(HeadlessHostTest, InstallsTheRealFontsWhileItRuns) {
    {
        HeadlessHost host(Small(data.Path()));
        ASSERT_TRUE(host.fonts().HasFaces());
        EXPECT_EQ(Fonts::Installed(), &host.fonts());
    }
    // The host takes its fonts out again as it goes, so no pointer to the destroyed object stays
    // installed.
    EXPECT_EQ(Fonts::Installed(), nullptr);
}

// Writes a preference while the scene is torn down, as a component saving its state would.
class SavesOnDestroy : public Behaviour {
protected:
    void OnDestroy() override { PlayerPrefs::SetString("farewell", "saved"); }
};

TEST_F(HeadlessHostTest, PreferencesSurviveARestartOfTheHost) {
    {
        HeadlessHost host(Small(data.Path()));
        // The stored 0 differs from the default of 1 given when it is read back, so reading 0
        // shows that the value came from the file.
        PlayerPrefs::SetInt("MusicPreference", 0);
        // This component writes its preference only as the scene is destroyed with the host, so
        // the host has to save after that teardown for the value to be found below.
        GameObject::Create("saver")->AddComponent<SavesOnDestroy>();
        host.Step();
    }
    EXPECT_TRUE(Files::Exists(data / PlayerPrefs::FILE_NAME));
    {
        HeadlessHost host(Small(data.Path()));
        EXPECT_TRUE(PlayerPrefs::HasKey("MusicPreference"));
        EXPECT_EQ(PlayerPrefs::GetInt("MusicPreference", 1), 0);
        EXPECT_EQ(PlayerPrefs::GetString("farewell"), "saved");
    }
}

}  // namespace
}  // namespace engine
