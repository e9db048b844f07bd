/*
 * Runs FileHelper on real files in a temporary folder and reads the results back with plain
 * streams, so the helper is not checked against itself. The tests cover folder checks and
 * creation, the exact bytes written, and failures, which must reach the caller and leave existing
 * content alone.
 */
#include "framework/storage/FileHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace Quillfen {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as empty
// text.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileHelper, CheckDirectoryLooksAtTheFolderOfTheFile) {
    TempFolder temp;
    EXPECT_TRUE(FileHelper::CheckDirectory(temp / "file.dat"));
    EXPECT_FALSE(FileHelper::CheckDirectory(temp / "missing" / "file.dat"));
    // The folder itself, named as if it were a file, is looked up in its parent.
    EXPECT_TRUE(FileHelper::CheckDirectory(temp / "missing"));
    // A bare name has no folder part, and that counts as present.
    EXPECT_TRUE(FileHelper::CheckDirectory("bare-name.dat"));
}

// The result tells how things stood before the call: false the first time, even though the folders
// now exist. The file itself is not created.
TEST(FileHelper, CheckAndCreateDirectoryReportsWhetherItWasThere) {
    TempFolder temp;
    fs::path file = temp / "a" / "b" / "file.dat";
    EXPECT_FALSE(FileHelper::CheckAndCreateDirectory(file));
    EXPECT_TRUE(fs::is_directory(temp / "a" / "b"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(FileHelper::CheckAndCreateDirectory(file));
}

TEST(FileHelper, WritesCreateTheFolderAndReplaceTheFile) {
    TempFolder temp;
    fs::path file = temp / "new" / "save.dat";
    FileHelper::WriteAllText(file, "old");
    FileHelper::WriteAllText(file, "스테이지");
    EXPECT_EQ(Read(file), "스테이지") << "UTF-8 with no byte-order mark";

    // Zero, 255 and a line feed would each show up text handling: an early end, re-encoding or a
    // changed line break.
    FileHelper::WriteAllBytes(temp / "bytes" / "b.bin", std::vector<uint8_t>{0, 255, 10});
    EXPECT_EQ(Read(temp / "bytes" / "b.bin"), std::string("\0\xff\n", 3));
}

TEST(FileHelper, EveryLineEndsWithALineBreak) {
    TempFolder temp;
    FileHelper::WriteAllLines(temp / "lines.txt", {"one", "", "three"});
    EXPECT_EQ(Read(temp / "lines.txt"), "one\n\nthree\n");
    FileHelper::WriteAllLines(temp / "none.txt", {});
    EXPECT_EQ(Read(temp / "none.txt"), "");
}

TEST(FileHelper, FileSystemErrorsReachTheCallerAndTheOldContentStays) {
    TempFolder temp;
    fs::create_directories(temp / "taken");
    std::ofstream(temp / "taken" / "keep") << "kept";
    // The target is a folder with something in it, so it cannot be replaced by a file.
    EXPECT_THROW(FileHelper::WriteAllText(temp / "taken", "x"), std::runtime_error);
    EXPECT_EQ(Read(temp / "taken" / "keep"), "kept");

    // A file where a folder should be.
    std::ofstream(temp / "plain") << "file";
    EXPECT_THROW(FileHelper::WriteAllText(temp / "plain" / "x.dat", "x"), std::exception);
    EXPECT_EQ(Read(temp / "plain"), "file");
}

}  // namespace
}  // namespace Quillfen
