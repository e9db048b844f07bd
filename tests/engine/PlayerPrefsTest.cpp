/*
 * Checks the preference store through its static interface and through the file behind it. The
 * store belongs to the process, so the tests imitate a new run by unloading and loading it again
 * over a temporary data folder. Unloading writes pending changes, which decides the order of steps
 * wherever a test puts its own file in place. The later tests cover what loading does with damaged
 * or partly usable files, and what saving does when the file cannot be written.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

class PlayerPrefsTest : public testing::Test {
protected:
    fs::path File() const { return data / PlayerPrefs::FILE_NAME; }
    void WriteFile(std::string_view text) const { std::ofstream(File(), std::ios::binary) << text; }
    // Replaces the process's store with what the file holds, like a new run of the host.
    void Restart() const {
        PlayerPrefs::Unload();
        PlayerPrefs::Load();
    }
    // Lists the damaged files that loading has set aside, recognised by the marker in their names.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }

    testing_support::TempDataFolder data;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("none", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

// Setting a key with another type replaces the old value. Reading it as the wrong type gives the
// caller's default, with no conversion.
TEST_F(PlayerPrefsTest, AKeyHoldsOneValueOfOneType) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "other type"), "other type");
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // No Save was called after DeleteAll, so this also checks that a deletion counts as a change
    // that Unload writes.
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOfTheHost) {
    PlayerPrefs::SetInt("LifeMode", 1);
    // The lowest int, written as a subtraction because 2147483648 does not fit an int and so
    // cannot simply be negated as one.
    PlayerPrefs::SetInt("negative", -2147483647 - 1);
    PlayerPrefs::SetString("name", "팔로미르 パロミル \"quoted\"\nline");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("LifeMode", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "팔로미르 パロミル \"quoted\"\nline");
}

TEST_F(PlayerPrefsTest, UnloadSavesWhatWasNotSavedYet) {
    PlayerPrefs::SetInt("MusicPreference", 0);
    Restart();
    // Checked with HasKey because the stored value is 0, which GetInt would also return for a
    // missing key.
    EXPECT_TRUE(PlayerPrefs::HasKey("MusicPreference"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(fs::exists(File()));
    // With the file gone, a save that wrote would bring it back.
    fs::remove(File());
    EXPECT_TRUE(PlayerPrefs::Save());
    // Setting an equal value and deleting an absent key change nothing, so the save below succeeds
    // without writing. The different value further down does cause a write.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::DeleteKey("never set");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(File()));
    PlayerPrefs::SetInt("a", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, TheFileIsOneJsonObject) {
    PlayerPrefs::SetInt("DarkMode", 1);
    PlayerPrefs::SetString("s", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    auto json = nlohmann::json::parse(*Files::ReadAllText(File()));
    EXPECT_EQ(json, nlohmann::json({{"DarkMode", 1}, {"s", "v"}}));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* why;
        std::string content;
    };
    // The array and the string are valid JSON, but the store accepts only an object at the top
    // level. The binary case passes its length because it starts with a zero byte, which would
    // otherwise end the string at once.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", "{\"LifeMode\": 1"},
        {"an array", "[1, 2]"},
        {"a string", "\"LifeMode\""},
        {"binary", std::string("\x00\xff\x13{", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears what earlier cases left, so that the count of one below refers to this case
        // alone.
        for (const fs::path& old : KeptAside())
            fs::remove(old);
        // Must come before the write: unloading saves pending changes, such as the DeleteAll of
        // the previous case, and would overwrite the damaged content.
        PlayerPrefs::Unload();
        WriteFile(c.content);
        LogCapture log;
        PlayerPrefs::Load();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("LifeMode"));
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The damaged bytes are kept exactly as they were, so nothing the player had is lost.
        EXPECT_EQ(Files::ReadAllText(kept[0]), c.content);

        // The store has to stay usable after the damage: a new value is saved and survives a
        // restart.
        PlayerPrefs::SetInt("LifeMode", 0);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_TRUE(PlayerPrefs::HasKey("LifeMode"));
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(PlayerPrefsTest, ValuesOfOtherTypesAreSkippedOneByOne) {
    PlayerPrefs::Unload();
    // The last two numbers lie one past each end of the int range, 2147483647 and -2147483648.
    // They are skipped like the wrong types, not clamped or wrapped.
    WriteFile(R"({"int": 7, "text": "t", "float": 1.5, "bool": true, "null": null,
                  "list": [1], "object": {}, "tooBig": 2147483648, "tooSmall": -2147483649})");
    LogCapture log;
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "t");
    for (const char* key : {"float", "bool", "null", "list", "object", "tooBig", "tooSmall"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_TRUE(log.Contains(std::string("\"") + key + "\""));
    }
    // One warning for each skipped key. The file as a whole is valid, so it is not set aside.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndRetried) {
    PlayerPrefs::SetInt("a", 1);
    // A directory under the file's name makes every write fail until it is removed.
    fs::create_directory(File());
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Save());
        // Both attempts return false, but the repeated fault is logged only once.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("prefs.json cannot be saved"));
    }
    fs::remove(File());
    // No value was set since the failures, so this writes only because a failed save leaves the
    // change pending.
    EXPECT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
