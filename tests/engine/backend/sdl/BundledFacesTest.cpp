/*
 * Copies system fonts into a temporary folder under the bundled names, checks what
 * BundledFaces::Find makes of a full, a partial and an absent set, and then compares text measured
 * through them with the installed faces. The fonts must exist at the fixed paths below, since
 * copy_file throws when its source is missing.
 */
#include "engine/backend/sdl/BundledFaces.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/sdl/SdlFonts.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The installed faces under the names the web build gives its cut-down copies.
void Bundle(const fs::path& folder, bool withBold) {
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "DejaVuSans.ttf");
    fs::copy_file("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", folder / "NanumGothic.ttf");
    if (withBold) {
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                      folder / "DejaVuSans-Bold.ttf");
    }
}

TEST(BundledFaces, FindsLatinThenKoreanWithTheirBoldOrAnEmboldenedRegular) {
    testing_support::TempFolder dir;
    Bundle(dir.Path(), true);
    const FoundFaces found = BundledFaces::Find(dir.Path());
    ASSERT_EQ(found.faces.size(), 2u);
    EXPECT_EQ(found.faces[0].regular.path, (dir.Path() / "DejaVuSans.ttf").string());
    EXPECT_EQ(found.faces[0].bold.path, (dir.Path() / "DejaVuSans-Bold.ttf").string());
    EXPECT_FALSE(found.faces[0].bold.synthesizeBold);
    // Bundle copies no bold for Nanum, so the bold entry names the regular file again and asks for
    // emboldening.
    EXPECT_EQ(found.faces[1].bold.path, (dir.Path() / "NanumGothic.ttf").string());
    EXPECT_TRUE(found.faces[1].bold.synthesizeBold);
    EXPECT_TRUE(found.messages.empty());
}

TEST(BundledFaces, AMissingFaceIsAnErrorAndNoFaceLeavesTextUndrawn) {
    testing_support::TempFolder dir;
    fs::copy_file("/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                  dir.Path() / "NanumGothic.ttf");
    FoundFaces found = BundledFaces::Find(dir.Path());
    ASSERT_EQ(found.faces.size(), 1u);
    // The DejaVu bold is absent too, but only the missing regular is told.
    ASSERT_EQ(found.messages.size(), 1u);
    EXPECT_EQ(found.messages[0].first, LogLevel::Error);
    EXPECT_NE(found.messages[0].second.find("DejaVuSans.ttf is missing"), std::string::npos);

    found = BundledFaces::Find(dir.Path() / "nothing");
    EXPECT_TRUE(found.faces.empty());
    EXPECT_EQ(found.messages.size(), 3u);
}

// The web build's fonts: SdlFonts over the bundled faces draws Hangul as the desktop's does.
TEST(BundledFaces, SdlFontsDrawsWithThemAsWithTheInstalledFaces) {
    testing_support::TempFolder dir;
    Bundle(dir.Path(), true);
    // The path is captured by value, so the finder does not depend on the life of the folder
    // object.
    SdlFonts bundled([folder = dir.Path()] { return BundledFaces::Find(folder); });
    SdlFonts installed;
    ASSERT_TRUE(bundled.HasFaces());
    TextStyle style;
    style.fontSize = 30;
    for (const char* text : {"Palomir", "저장됨", "Floor 2 · 10x10"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bundled.Measure(text, style, 0), installed.Measure(text, style, 0));
    }
    // U+C800 is the first syllable of the second text above; DejaVu Sans has no Hangul, so the
    // Korean face must supply it.
    EXPECT_EQ(bundled.FaceFileFor(U'\uC800'), dir.Path() / "NanumGothic.ttf");
}

}  // namespace
}  // namespace engine
