/*
 * Checks how the play flags of NonogramSetting move between memory and the preference store: their
 * values before a load, the default for a missing key, their integer form and the reset between
 * engine runs. The flags belong to the whole program and outlive a test, so fixture tests first
 * put them in a known state. Tests that cross a run save through SaveSettings, reload the store
 * with Restart and then call LoadSettings.
 */
#include "nonogram/NonogramSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Nonogram {
namespace {

// Same order as the parameters of SetFlags, because one index picks both the key and the flag that
// is off.
const char* const KEYS[] = {"LifeMode", "AutoCross", "MapColor", "UseVibration"};

// Each test gets an empty preference store of its own.
class NonogramSettingTest : public testing::Test {
protected:
    void SetUp() override {
        // The override comes first, so that Load reads from this test's folder.
        engine::DataFolder::SetOverride(folder.Path());
        engine::PlayerPrefs::Load();
    }
    void TearDown() override {
        engine::PlayerPrefs::Unload();
        engine::DataFolder::SetOverride({});
    }

    // Writes the preferences to their file and reads them back, as a new run would.
    static void Restart() {
        // ASSERT_TRUE returns from Restart only: after a failed save the reload is skipped and the
        // calling test runs on, already marked as failed.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Load();
    }

    static void SetFlags(bool lifeMode, bool autoCross, bool mapColor, bool useVibration) {
        NonogramSetting::LifeMode = lifeMode;
        NonogramSetting::AutoCross = autoCross;
        NonogramSetting::MapColor = mapColor;
        NonogramSetting::UseVibration = useVibration;
    }

    testing_support::TempFolder folder;
};

// Other tests of this program change the flags, so the values at start are looked at in a
// freshly started copy of the program.
TEST(NonogramSettingAtStart, AutoCrossIsOnAndTheOthersOffUntilLoaded) {
    // The default "fast" style forks the running process, which would hand the child whatever
    // flags earlier tests left behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool atStart = !NonogramSetting::LoadedSetting() && !NonogramSetting::LifeMode &&
                           NonogramSetting::AutoCross && !NonogramSetting::MapColor &&
                           !NonogramSetting::UseVibration;
            std::exit(atStart ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(NonogramSettingTest, AnEmptyStoreTurnsEveryFlagOn) {
    // All flags start off, so a true below can only come from LoadSettings.
    SetFlags(false, false, false, false);
    NonogramSetting::LoadSettings();
    EXPECT_TRUE(NonogramSetting::LoadedSetting());
    EXPECT_TRUE(NonogramSetting::LifeMode);
    EXPECT_TRUE(NonogramSetting::AutoCross);
    EXPECT_TRUE(NonogramSetting::MapColor);
    EXPECT_TRUE(NonogramSetting::UseVibration);
}

TEST_F(NonogramSettingTest, EachFlagKeepsItsOwnKeyAcrossRuns) {
    for (int off = 0; off < 4; ++off) {
        SCOPED_TRACE(std::string(KEYS[off]) + " off");
        // With off = 1 this gives true, false, true, true.
        SetFlags(off != 0, off != 1, off != 2, off != 3);
        NonogramSetting::SaveSettings();
        Restart();
        for (int i = 0; i < 4; ++i) {
            // A missing key yields -1, which matches neither stored value, so a flag saved under a
            // wrong name fails here.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS[i], -1),
                      i == off ? NonogramSetting::FalseInt : NonogramSetting::TrueInt)
                << KEYS[i];
        }
        // Sets the exact opposite of what was saved, so each flag has to be changed by the load to
        // pass.
        SetFlags(off == 0, off == 1, off == 2, off == 3);
        NonogramSetting::LoadSettings();
        EXPECT_EQ(NonogramSetting::LifeMode, off != 0);
        EXPECT_EQ(NonogramSetting::AutoCross, off != 1);
        EXPECT_EQ(NonogramSetting::MapColor, off != 2);
        EXPECT_EQ(NonogramSetting::UseVibration, off != 3);
    }
}

TEST_F(NonogramSettingTest, AnyNonZeroValueReadsAsTrueAndIsWrittenBackAsOne) {
    // The zeros must be written out, since a missing key loads as true.
    for (const char* key : KEYS)
        engine::PlayerPrefs::SetInt(key, 0);
    engine::PlayerPrefs::SetInt("AutoCross", 2);
    engine::PlayerPrefs::SetInt("UseVibration", -7);
    Restart();
    NonogramSetting::LoadSettings();
    EXPECT_FALSE(NonogramSetting::LifeMode);
    EXPECT_TRUE(NonogramSetting::AutoCross);
    EXPECT_FALSE(NonogramSetting::MapColor);
    EXPECT_TRUE(NonogramSetting::UseVibration);
    NonogramSetting::SaveSettings();
    // The flag holds only a bool, so the 2 is not kept.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoCross"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UseVibration"), 1);
}

TEST_F(NonogramSettingTest, TheNextRunStartsWithTheFlagsOfAFreshProgramUntilItLoads) {
    {
        engine::Engine run;
        NonogramSetting::LoadSettings();
        // The empty store has just turned every flag on; with AutoCross off, all four now differ
        // from their start values.
        NonogramSetting::AutoCross = false;
    }
    engine::Engine next;
    EXPECT_FALSE(NonogramSetting::LoadedSetting());
    EXPECT_FALSE(NonogramSetting::LifeMode);
    EXPECT_TRUE(NonogramSetting::AutoCross);
    EXPECT_FALSE(NonogramSetting::MapColor);
    EXPECT_FALSE(NonogramSetting::UseVibration);
}

TEST_F(NonogramSettingTest, ChangesInMemoryAreStoredOnlyBySaveSettings) {
    NonogramSetting::LoadSettings();
    NonogramSetting::LifeMode = false;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LifeMode"));
    // A second load reads the store again and replaces the unsaved false with the default for the
    // missing key.
    NonogramSetting::LoadSettings();
    EXPECT_TRUE(NonogramSetting::LifeMode);
}

}  // namespace
}  // namespace Quillfen::Nonogram
