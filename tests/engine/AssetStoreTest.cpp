/*
 * Tests the asset store against real files: lookup by path without extension, texture caching,
 * warnings for failed loads, refused paths, and how the root folder is found. The fixture builds a
 * small asset folder inside a temporary one and points the store at it. The root belongs to the
 * store as a whole, not to one test, so the fixture resets it afterwards.
 */
#include "engine/AssetStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Files.h"
#include "engine/Png.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempFolder;

class AssetStoreTest : public testing::Test {
protected:
    AssetStoreTest() {
        Files::CreateDirectories(root / "NormalMap" / "5");
        Texture picture(5, 5);
        picture.SetPixel(0, 0, Color32{10, 20, 30, 255});
        Files::WriteAllBytesAtomic(root / "NormalMap" / "5" / "apple.png", Png::Encode(picture));
        // table exists as .json and .txt, notes only as .txt and raw without an extension, so each
        // step of the text lookup has a file that shows it.
        Put(root / "table.json", "{}");
        Put(root / "table.txt", "txt");
        Put(root / "notes.txt", "notes");
        Put(root / "raw", "as given");
        Put(root / "broken.png", "not a png");
        // Beside the asset folder, where no asset path may reach.
        Put(outside / "secret.png", "secret");
        Put(outside / "secret", "secret");
        AssetStore::SetRoot(root);
    }
    // A destructor's body runs before the members go, so the root is reset while the temporary
    // folder object still exists.
    ~AssetStoreTest() override { AssetStore::SetRoot({}); }

    static void Put(const fs::path& path, std::string_view text) {
        // An ofstream does not create folders, so the parents come first. The unnamed stream
        // closes at the end of its statement, which puts the text in the file before any load.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TempFolder outside;
    fs::path root = outside / "assets";
};

TEST_F(AssetStoreTest, LoadsAPictureByPathWithoutExtension) {
    auto texture = AssetStore::LoadTexture("NormalMap/5/apple");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{10, 20, 30, 255}));

    auto sprite = AssetStore::LoadSprite("NormalMap/5/apple");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 5, 5}));
}

TEST_F(AssetStoreTest, TexturesAreCachedUntilTheCacheIsCleared) {
    auto first = AssetStore::LoadTexture("NormalMap/5/apple");
    // Handles are compared, not pixels: a second decode of the same file would fail here.
    EXPECT_EQ(AssetStore::LoadTexture("NormalMap/5/apple"), first);
    AssetStore::ClearCache();
    auto fresh = AssetStore::LoadTexture("NormalMap/5/apple");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
}

TEST_F(AssetStoreTest, TextPrefersJsonThenTxtThenTheNameAsGiven) {
    EXPECT_EQ(AssetStore::LoadText("table"), "{}");
    EXPECT_EQ(AssetStore::LoadText("notes"), "notes");
    EXPECT_EQ(AssetStore::LoadText("raw"), "as given");
    EXPECT_EQ(AssetStore::LoadBytes("raw"),
              (std::vector<uint8_t>{'a', 's', ' ', 'g', 'i', 'v', 'e', 'n'}));
}

TEST_F(AssetStoreTest, MissingOrBrokenAssetsAreEmptyWithAWarning) {
    // Counts from here: pear warns once as a texture and not again as a sprite, then broken,
    // nothing and the folder warn once each, which makes four.
    LogCapture log;
    EXPECT_EQ(AssetStore::LoadTexture("NormalMap/5/pear"), nullptr);
    EXPECT_EQ(AssetStore::LoadSprite("NormalMap/5/pear"), nullptr);
    EXPECT_EQ(AssetStore::LoadTexture("broken"), nullptr);
    EXPECT_FALSE(AssetStore::LoadText("nothing").has_value());
    EXPECT_FALSE(AssetStore::LoadBytes("NormalMap").has_value()) << "a folder is no asset";
    // The sprite's texture failed once already: the failure is remembered, not told again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("pear"));
    EXPECT_EQ(AssetStore::LoadTexture("broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    // Until the cache is cleared: the asset may be there by then.
    Put(root / "NormalMap" / "5" / "pear.png", "still not a png");
    AssetStore::ClearCache();
    // The file exists now but does not decode, so the fifth warning shows that the load was tried
    // afresh.
    EXPECT_EQ(AssetStore::LoadTexture("NormalMap/5/pear"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

TEST_F(AssetStoreTest, PathsThatLeaveTheAssetFolderAreRefused) {
    // Some of these would stay inside the folder, such as ./table and NormalMap//5/apple: the form
    // of the path is refused, not just where it leads. The explicit length 5 keeps the NUL byte,
    // without which the string would be plain raw, a real asset.
    const std::string paths[] = {
        "../secret",  "NormalMap/../../secret", "/etc/passwd", (outside / "secret").string(),
        "",           "NormalMap//5/apple",     "./table",     "NormalMap/5/.",
        "..\\secret", std::string("raw\0x", 5)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(AssetStore::LoadTexture(path), nullptr);
        EXPECT_FALSE(AssetStore::LoadBytes(path).has_value());
        EXPECT_FALSE(AssetStore::LoadText(path).has_value());
        // One warning from each of the three loads; the capture is new for each path, so the count
        // starts at zero.
        EXPECT_EQ(log.Count(LogLevel::Warning), 3);
        EXPECT_TRUE(log.Contains("refusing"));
    }
}

TEST_F(AssetStoreTest, RootComesFromTheEnvironmentThenBesideTheProgram) {
    AssetStore::SetRoot({});
    {
        testing_support::ScopedEnv env("PALOMIR_ASSETS", root.string());
        EXPECT_EQ(AssetStore::Root(), root);
        EXPECT_NE(AssetStore::LoadTexture("NormalMap/5/apple"), nullptr);
    }
    // With the variable removed, a value set where the tests run cannot decide the result. No
    // SetRoot comes between the two checks, so Root() has to look at the environment again.
    testing_support::ScopedEnv env("PALOMIR_ASSETS", std::nullopt);
    EXPECT_EQ(AssetStore::Root(), fs::read_symlink("/proc/self/exe").parent_path() / "assets");
}

TEST(AssetStoreDefaultRoot, BesideTheProgramThenInTheInstalledShareFolder) {
    struct Case {
        const char* name;
        bool beside;
        bool installed;
        const char* expected;  // under the prefix
    };
    const Case cases[] = {
        {"a build tree", true, false, "bin/assets"},
        {"an installed prefix", false, true, "share/palomir/assets"},
        {"both: the build tree wins", true, true, "bin/assets"},
        {"neither: named where it was looked for first", false, false, "bin/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prefix for each case, so folders made for one do not decide the next.
        TempFolder prefix;
        fs::create_directories(prefix / "bin");
        if (c.beside)
            fs::create_directories(prefix / "bin" / "assets");
        if (c.installed)
            fs::create_directories(prefix / "share" / "palomir" / "assets");
        EXPECT_EQ(AssetStore::DefaultRoot(prefix / "bin"), prefix / c.expected);
    }
}

TEST(AssetStoreDefaultRoot, AFileIsNoAssetFolder) {
    TempFolder prefix;
    fs::create_directories(prefix / "bin");
    // Something named assets does exist beside the program, so a mere existence test would pick
    // it; the root has to be a folder.
    std::ofstream(prefix / "bin" / "assets") << "not a folder";
    fs::create_directories(prefix / "share" / "palomir" / "assets");
    EXPECT_EQ(AssetStore::DefaultRoot(prefix / "bin"), prefix / "share" / "palomir" / "assets");
}

}  // namespace
}  // namespace engine
