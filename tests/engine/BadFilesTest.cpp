// The engine's readers of the data folder against files that are damaged on purpose: each fault
// gives one warning that says why, a safe default, and the damaged file kept for a look.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

// A caller that passes a string for the reason gets the text there and the log stays empty. The
// 100 byte file is read with a limit of 10, so it fails on size alone.
TEST(FilesBadFiles, AReasonAskedForIsGivenInsteadOfLogged) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "big") << std::string(100, 'x');
    fs::create_directory(folder / "folder");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"big", "more than the limit of 10"},
        {"folder", "not a regular file"},
        {"missing", "there is no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::string why;
        EXPECT_FALSE(Files::ReadAllText(folder / c.name, 10, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_TRUE(log.lines.empty());
    }
}

// Runs the preferences on a temporary data folder and finds the copies set aside there by their
// file name prefix.
class PlayerPrefsBadFilesTest : public testing::Test {
protected:
    fs::path File() const { return data / PlayerPrefs::FILE_NAME; }
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    testing_support::TempDataFolder data;
};

TEST_F(PlayerPrefsBadFilesTest, HugeOrDeeplyNestedFilesAreKeptAsideWithOneWarning) {
    struct Case {
        const char* what;
        std::string content;
        const char* reason;
    };
    // The first text is 1,048,576 x's plus 9 characters around them, just over a mebibyte. In the
    // last one the object is itself a level, so MAX_DEPTH arrays inside it make MAX_DEPTH + 1.
    const Case cases[] = {
        {"over a mebibyte", "{\"a\": \"" + std::string(1u << 20, 'x') + "\"}", "limit"},
        // Its warning used to print the value, recursing once per level until the stack ran out.
        {"a value nested a million deep",
         "{\"LifeMode\": 1, \"a\": " + std::string(1'000'000, '[') + "}", "too deep"},
        {"nested one level past the limit",
         "{\"a\": " + std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']') + "}",
         "too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from the case before would spoil the count of exactly one below.
        for (const fs::path& old : KeptAside())
            fs::remove(old);
        // Forgets what the last case loaded, so that Load reads the file written next.
        PlayerPrefs::Unload();
        std::ofstream(File(), std::ios::binary) << c.content;
        LogCapture log;
        PlayerPrefs::Load();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;
        // In the second case LifeMode stands before the fault, so this shows that nothing read
        // ahead of a fault is kept.
        EXPECT_FALSE(PlayerPrefs::HasKey("LifeMode"));
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The copy has the full length of the damaged file, not a shortened one.
        EXPECT_EQ(fs::file_size(kept[0]), c.content.size());

        // Damage must not block later use: a new value is saved, then dropped from memory, so the
        // last check can only be met from the file.
        PlayerPrefs::SetInt("LifeMode", 0);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Unload();
        PlayerPrefs::Load();
        EXPECT_TRUE(PlayerPrefs::HasKey("LifeMode"));
    }
}

}  // namespace
}  // namespace engine
