/*
 * Checks the typed wrappers against engine::PlayerPrefs, writing through one side and reading
 * through the other where the stored form matters. Booleans are kept as integers, and missing keys
 * give the caller's default.
 */
#include "framework/storage/PlayerPrefsDatas.h"

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace Quillfen {
namespace {

class PlayerPrefsDatasTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so each starts with its own folder.
    testing_support::TempDataFolder data;
};

TEST_F(PlayerPrefsDatasTest, BooleansAreOneAndZero) {
    PlayerPrefsDatas::SetBoolData("AutoCross", false);
    // The default of 7 is neither 0 nor 1, so a value that was never stored cannot pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoCross", 7), 0);
    EXPECT_FALSE(PlayerPrefsDatas::GetBoolData("AutoCross", true));
    PlayerPrefsDatas::SetBoolData("AutoCross", true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoCross", 7), 1);
}

TEST_F(PlayerPrefsDatasTest, AnyNonZeroIntegerReadsAsTrue) {
    for (int stored : {2, -1, 1000}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt("LifeMode", stored);
        EXPECT_TRUE(PlayerPrefsDatas::GetBoolData("LifeMode", false));
    }
}

// Both boolean defaults are tried, since a fixed answer would satisfy one of them.
TEST_F(PlayerPrefsDatasTest, MissingKeysGiveTheDefault) {
    EXPECT_TRUE(PlayerPrefsDatas::GetBoolData("none", true));
    EXPECT_FALSE(PlayerPrefsDatas::GetBoolData("none", false));
    EXPECT_EQ(PlayerPrefsDatas::GetIntData("none", -3), -3);
    EXPECT_EQ(PlayerPrefsDatas::GetStringData("none", "dflt"), "dflt");
}

TEST_F(PlayerPrefsDatasTest, IntegersAndStringsPassThrough) {
    PlayerPrefsDatas::SetIntData("bigStagePage0", 4);
    PlayerPrefsDatas::SetStringData("name", "값");
    EXPECT_EQ(PlayerPrefsDatas::GetIntData("bigStagePage0", 0), 4);
    EXPECT_EQ(PlayerPrefsDatas::GetStringData("name", ""), "값");
    // The integer must also survive unloading and loading, not just an immediate read.
    engine::PlayerPrefs::Unload();
    engine::PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefsDatas::GetIntData("bigStagePage0", 0), 4);
}

}  // namespace
}  // namespace Quillfen
