// Files under real faults: a full file system, a size limit, a read-only file system, a folder
// the user may not write, a file where the folder should be. The faults that the test process
// must not take on itself are made in a child (see ChildProcess).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DataFolder.h"
#include "engine/FileWriteError.h"
#include "engine/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = FileWriteError::Fault;
using testing_support::ChildProcess;
using testing_support::TempFolder;

const std::string OLD = "old save";
const std::string NEW = "the new save, longer than the old one";
constexpr const char* SKIP = "skip: ";

std::string Check(bool ok, const std::string& what) {
    return ok ? "" : what + "; ";
}

// Whether a temporary file of the save is left in the folder.
bool TemporaryLeft(const fs::path& file) {
    const std::string prefix = "." + file.filename().string() + ".tmp";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// Writes NEW over `file` (which holds OLD) expecting the fault; "" when the write failed as it
// should: the right kind, a message naming the file and the reason, the old content whole and
// no temporary file left.
std::string FailsKeepingTheOldFile(const fs::path& file, Fault fault, const std::string& reason) {
    try {
        Files::WriteAllTextAtomic(file, NEW);
        return "the write did not fail; ";
    } catch (const FileWriteError& e) {
        const std::string what = e.what();
        return Check(e.GetFault() == fault, "wrong kind of fault: " + what) +
               Check(what.find(file.string()) != std::string::npos, "no file in: " + what) +
               Check(what.find(reason) != std::string::npos, "no \"" + reason + "\" in: " + what) +
               Check(Files::ReadAllText(file) == OLD, "the old content changed") +
               Check(!TemporaryLeft(file), "a temporary file was left");
    }
}

std::string WritesAgain(const fs::path& file) {
    try {
        Files::WriteAllTextAtomic(file, NEW);
    } catch (const std::exception& e) {
        return std::string("the write after the fault failed: ") + e.what() + "; ";
    }
    return Check(Files::ReadAllText(file) == NEW, "the write after the fault did not land");
}

// In the child: a private mount of a small tmpfs over `folder`, or SKIP when this machine does
// not let us mount.
std::string MountSmallDisk(const fs::path& folder) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("palomir-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return std::string(SKIP) + "cannot mount a file system here: " + std::strerror(errno);
    }
    return "";
}

class FileWriteFaultsTest : public ::testing::Test {
protected:
    FileWriteFaultsTest() { fs::create_directory(disk); }

    // The body's "" passes, a SKIP text skips, anything else fails.
    void Expect(const std::string& result) {
        if (result.rfind(SKIP, 0) == 0)
            GTEST_SKIP() << result;
        EXPECT_EQ(result, "");
    }

    TempFolder folder;
    const fs::path disk = folder / "disk";
    const fs::path file = disk / "save.dat";
};

TEST_F(FileWriteFaultsTest, AFullDiskKeepsTheOldFileAndWritesAgainOnceThereIsRoom) {
    Expect(ChildProcess::Run([&] {
        if (std::string skip = MountSmallDisk(disk); !skip.empty())
            return skip;
        Files::WriteAllTextAtomic(file, OLD);
        {
            // Fill every block that is left.
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 64 && filler; ++i)
                filler.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        std::string result = FailsKeepingTheOldFile(file, Fault::DiskFull, "No space left");
        fs::remove(disk / "filler");
        return result + WritesAgain(file);
    }));
}

TEST_F(FileWriteFaultsTest, AFileSizeLimitIsAFullDisk) {
    Expect(ChildProcess::Run([&] {
        Files::WriteAllTextAtomic(file, OLD);
        // Without this the limit kills the process instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = OLD.size();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string result = FailsKeepingTheOldFile(file, Fault::DiskFull, "File too large");
        ::setrlimit(RLIMIT_FSIZE, &before);
        return result + WritesAgain(file);
    }));
}

TEST_F(FileWriteFaultsTest, AReadOnlyFileSystemKeepsTheOldFile) {
    Expect(ChildProcess::Run([&] {
        if (std::string skip = MountSmallDisk(disk); !skip.empty())
            return skip;
        Files::WriteAllTextAtomic(file, OLD);
        if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("cannot make the disk read-only: ") + std::strerror(errno);
        std::string result = FailsKeepingTheOldFile(file, Fault::NotWritable, "Read-only");
        ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, nullptr);
        return result + WritesAgain(file);
    }));
}

TEST_F(FileWriteFaultsTest, AFolderTheUserMayNotWriteKeepsTheOldFile) {
    Files::WriteAllTextAtomic(file, OLD);
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(disk, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    Expect(ChildProcess::Run([&] {
        // Permissions do not stop root, so the child becomes "nobody".
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become another user: ") + std::strerror(errno);
        return FailsKeepingTheOldFile(file, Fault::NotWritable, "Permission denied");
    }));
    fs::permissions(disk, fs::perms::owner_all);
    EXPECT_EQ(WritesAgain(file), "");
}

TEST_F(FileWriteFaultsTest, AFileWhereTheFolderShouldBeIsNotWritable) {
    Files::WriteAllTextAtomic(folder / "in-the-way", OLD);
    const fs::path blocked = folder / "in-the-way" / "save.dat";
    try {
        Files::WriteAllTextAtomic(blocked, NEW);
        FAIL() << "the write did not fail";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.GetFault(), Fault::NotWritable);
        EXPECT_EQ(e.Path(), blocked);
        EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
    }

    DataFolder::SetOverride(folder / "in-the-way" / "palomir");
    try {
        DataFolder::Path();
        ADD_FAILURE() << "the data folder was made";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.GetFault(), Fault::NotWritable);
        EXPECT_EQ(e.Path(), folder / "in-the-way" / "palomir");
    }
    DataFolder::SetOverride({});
    EXPECT_EQ(Files::ReadAllText(folder / "in-the-way"), OLD);
}

}  // namespace
}  // namespace engine
