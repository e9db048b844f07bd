/*
 * Checks where the data folder is placed: an override first, then XDG_DATA_HOME, then the home
 * folder, and that asking for the path also creates it. The environment is changed only through
 * scoped settings pointing into a temporary folder.
 */
#include "engine/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

class DataFolderTest : public testing::Test {
protected:
    // The override is static and would carry over into other tests.
    void TearDown() override { DataFolder::SetOverride({}); }

    TempFolder temp;
};

TEST_F(DataFolderTest, FollowsXdgDataHome) {
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().string());
    EXPECT_EQ(DataFolder::Path(), temp / "palomir");
    EXPECT_TRUE(fs::is_directory(temp / "palomir"));
}

TEST_F(DataFolderTest, FallsBackToTheHomeFolderWhenXdgIsUnsetOrRelative) {
    ScopedEnv home("HOME", temp.Path().string());
    // The XDG rules accept absolute paths only, so a relative value counts as unset.
    for (std::optional<std::string> xdg : {std::optional<std::string>{}, {"relative/data"}}) {
        SCOPED_TRACE(xdg.value_or("unset"));
        ScopedEnv setting("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Path(), temp / ".local" / "share" / "palomir");
    }
    EXPECT_TRUE(fs::is_directory(temp / ".local" / "share" / "palomir"));
}

TEST_F(DataFolderTest, OverrideWinsAndIsCreatedWithItsParents) {
    ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").string());
    DataFolder::SetOverride(temp / "given" / "data");
    EXPECT_EQ(DataFolder::Path(), temp / "given" / "data");
    EXPECT_TRUE(fs::is_directory(temp / "given" / "data"));
    // The place that lost must not be created as a side effect.
    EXPECT_FALSE(fs::exists(temp / "xdg"));

    // An empty override hands the choice back to the environment.
    DataFolder::SetOverride({});
    EXPECT_EQ(DataFolder::Path(), temp / "xdg" / "palomir");
}

TEST_F(DataFolderTest, AFileInTheWayIsReported) {
    std::ofstream(temp / "blocked") << "x";
    DataFolder::SetOverride(temp / "blocked");
    // The error comes from Path, not from setting the override.
    EXPECT_THROW(DataFolder::Path(), std::runtime_error);
}

}  // namespace
}  // namespace engine
