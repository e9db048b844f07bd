/*
 * Takes screenshots through the helper component and reads the written PNG back to check its name,
 * size and pixels. The screen is replaced by a function that returns a tiny texture, and the files
 * go to a temporary folder, so the tests need no display. Success and failure are both told apart
 * by the log: an info line with the path, or one warning and no file.
 */
#include "framework/views/ScreenShotHelper.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Png.h"
#include "engine/ScreenCapture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Quillfen::ScreenShotHelper;

TEST(ScreenShotHelperTest, NameCarriesTheSizeAndTheLocalTime) {
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so the 2 below is March. The name has to
    // undo both and pad to two digits, giving 2024-03-05.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    EXPECT_EQ("/tmp/shots/screen_1080x1920_2024-03-05_14-07-09.png",
              ScreenShotHelper::ScreenShotName("/tmp/shots", 1080, 1920, when));
}

class TakeScreenShotTest : public testing::Test {
protected:
    TakeScreenShotTest() {
        helper = engine::GameObject::Create("shooter")->AddComponent<ScreenShotHelper>();
        helper->path = folder.Path().string();
        // A 3 x 2 screen whose pixels are all half transparent.
        engine::ScreenCapture::Install([] {
            auto screen = engine::Texture::Create(3, 2);
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x)
                    screen->SetPixel(x, y, engine::Color32{10, 20, 30, 128});
            }
            screen->Apply();
            return screen;
        });
    }
    ~TakeScreenShotTest() override { engine::ScreenCapture::Install(nullptr); }

    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            found.push_back(entry.path());
        return found;
    }

    engine::Engine engine;
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    ScreenShotHelper* helper;
};

TEST_F(TakeScreenShotTest, WritesTheScreenAsAPngAndSaysWhere) {
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        // The time in the name goes down to seconds, so the two passes may or may not produce the
        // same name. Clearing the folder makes exactly one file the right answer in both cases.
        for (const auto& f : Files())
            std::filesystem::remove(f);
        helper->isTransparent = transparent;
        helper->TakeScreenShot();

        const auto files = Files();
        ASSERT_EQ(1u, files.size());
        const std::string name = files[0].filename().string();
        // The rest of the name is the current time, so just the part before it can be compared.
        EXPECT_EQ(0u, name.find("screen_3x2_"));
        EXPECT_TRUE(log.Contains("Took screenshot to: " + files[0].string()));
        EXPECT_EQ(engine::LogLevel::Info, log.lines.back().level);

        auto png = engine::Png::Decode(*engine::Files::ReadAllBytes(files[0]));
        EXPECT_EQ(3, png->Width());
        EXPECT_EQ(2, png->Height());
        // Without transparency the alpha is raised to 255 and the colour stays 10, 20, 30; it is
        // not blended with a background.
        EXPECT_EQ((engine::Color32{10, 20, 30, static_cast<uint8_t>(transparent ? 128 : 255)}),
                  png->GetPixel32(2, 1));
    }
}

TEST_F(TakeScreenShotTest, FailuresAreWarningsAndWriteNothing) {
    struct Case {
        const char* name;
        std::string path;
        bool capture;
    };
    const Case cases[] = {
        {"no folder given", "", true},
        {"a folder that is not there", (folder / "missing").string(), true},
        {"nothing reads the screen", folder.Path().string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture function is not put back within the loop, so a case that clears it has to
        // come last.
        if (!c.capture)
            engine::ScreenCapture::Install(nullptr);
        helper->path = c.path;
        // The log keeps growing over the cases, so each one compares with the count taken just
        // before its own call.
        const int warnings = log.Count(engine::LogLevel::Warning);
        helper->TakeScreenShot();
        EXPECT_EQ(warnings + 1, log.Count(engine::LogLevel::Warning));
        EXPECT_TRUE(Files().empty());
        EXPECT_FALSE(log.Contains("Took screenshot"));
    }
}

}  // namespace
