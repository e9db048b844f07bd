#include "engine/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempFolder;

// Each lock opens the file anew, so two in one process exclude each other as two processes do.
TEST(DataFolderLock, OneHolderAtATimeUntilItGoes) {
    TempFolder folder;
    {
        DataFolderLock first(folder.Path());
        EXPECT_TRUE(first.Held());
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / DataFolderLock::FILE_NAME));
        EXPECT_THROW(DataFolderLock second(folder.Path()), DataFolderLock::InUse);
    }
    DataFolderLock again(folder.Path());
    EXPECT_TRUE(again.Held());
}

TEST(DataFolderLock, AFolderWhereNoLockFileCanBeMadeIsLeftUnlocked) {
    TempFolder folder;
    LogCapture log;
    DataFolderLock lock(folder / "missing");
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("not locked"));
}

}  // namespace
}  // namespace engine
