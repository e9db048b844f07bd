/*
 * Checks how failed saves are told: a warning in the log for the maintainer, and a notice carrying
 * the kind of fault for the player. The tests feed reports and successes to the static
 * SaveFailures, then compare the captured log with the notices the fixture's callback recorded.
 * The two are counted differently: warnings follow the failing path and kind of fault, while a
 * notice is given once until everything that failed has been saved again. Since that state is
 * static, the fixture clears it before and after a test. The last tests cover what ends with an
 * Engine and how errno values map to kinds of fault.
 */
#include "engine/SaveFailures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = FileWriteError::Fault;
using testing_support::LogCapture;

const fs::path FOLDER = "/data/palomir";

// The message carries the errno as "reason N", so a test can search the log for the very error it
// reported.
FileWriteError WriteError(const fs::path& path, int error) {
    return FileWriteError(path, error,
                          "Cannot write " + path.string() + ": reason " + std::to_string(error));
}

class SaveFailuresTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the callback may use the list of notices
    // from the first report on.
    SaveFailuresTest() {
        SaveFailures::Reset();
        SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
    }
    // The callback holds a pointer to this fixture, so it has to be taken out before the fixture's
    // members are destroyed.
    ~SaveFailuresTest() override {
        SaveFailures::SetNotice(nullptr);
        SaveFailures::Reset();
    }

    LogCapture log;
    std::vector<Fault> notices;
};

TEST_F(SaveFailuresTest, AFaultThatLastsIsToldOnceUntilTheFileIsSavedAgain) {
    for (int attempt = 0; attempt < 3; ++attempt)
        SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("save.dat cannot be saved"));
    EXPECT_TRUE(log.Contains("reason " + std::to_string(ENOSPC)));
    EXPECT_EQ(notices, std::vector<Fault>{Fault::DiskFull});

    // A success ends the fault. EFBIG counts as a full disk just like ENOSPC, yet it is warned
    // about and told to the player again because it comes after that success.
    SaveFailures::Succeeded(FOLDER / "save.dat");
    EXPECT_TRUE(log.Contains("saved again"));
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", EFBIG));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(notices, (std::vector<Fault>{Fault::DiskFull, Fault::DiskFull}));
}

TEST_F(SaveFailuresTest, EachFailingFileIsWarnedAboutButThePlayerIsToldOnce) {
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
    SaveFailures::Report("progress.dat", WriteError(FOLDER / "progress.dat", ENOSPC));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("progress.dat cannot be saved"));
    // A small file that still fits does not end the fault while a larger one keeps failing.
    SaveFailures::Succeeded(FOLDER / "complete.json");
    // save.dat recovers and fails again while progress.dat has been failing all along. That makes
    // a third warning, but the player's fault never ended, so there is still one notice.
    SaveFailures::Succeeded(FOLDER / "save.dat");
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(notices.size(), 1u);

    // Now both failing files are saved, which closes the fault, and the next failure reaches the
    // player as a new one.
    SaveFailures::Succeeded(FOLDER / "save.dat");
    SaveFailures::Succeeded(FOLDER / "progress.dat");
    SaveFailures::Report("progress.dat", WriteError(FOLDER / "progress.dat", EROFS));
    EXPECT_EQ(notices, (std::vector<Fault>{Fault::DiskFull, Fault::NotWritable}));
}

TEST_F(SaveFailuresTest, AnotherKindOfFaultIsWarnedAboutAgainWithoutTellingThePlayerAgain) {
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
    // EACCES is another kind than ENOSPC and brings the second warning. EPERM is the same kind as
    // EACCES, so it adds none.
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", EACCES));
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", EPERM));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(notices, std::vector<Fault>{Fault::DiskFull});
}

TEST_F(SaveFailuresTest, ADataFolderThatCannotBeMadeIsOneFaultForEveryFileInIt) {
    // The folder is named as the caller gave it, with a trailing separator.
    const FileWriteError folderError = WriteError(FOLDER.string() + "/", ENOTDIR);
    // The four names share one error path, and it is that path which decides whether a warning is
    // new. The log therefore names the first one, prefs.json.
    for (const char* name : {"prefs.json", "save.dat", "progress.dat", "complete.json"})
        SaveFailures::Report(name, folderError);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("prefs.json cannot be saved"));
    EXPECT_EQ(notices, std::vector<Fault>{Fault::NotWritable});

    // Saving a file inside the folder proves that the folder works, so it ends the folder's fault
    // even though the path saved is not the path that failed.
    SaveFailures::Succeeded(FOLDER / "save.dat");
    SaveFailures::Report("save.dat", folderError);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(SaveFailuresTest, AnUnexpectedErrorIsWarnedAboutEveryTime) {
    // A plain exception has no path or errno by which a repeat could be recognised, so both
    // reports are logged. The player still hears of it once, as Other.
    SaveFailures::Report("save.dat", std::runtime_error("cannot keep the damaged file aside"));
    SaveFailures::Report("save.dat", std::runtime_error("cannot keep the damaged file aside"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("cannot keep the damaged file aside"));
    EXPECT_EQ(notices, std::vector<Fault>{Fault::Other});
}

TEST_F(SaveFailuresTest, ThePlayerIsToldAtTheFirstFailureOnceANoticeIsThere) {
    SaveFailures::SetNotice(nullptr);
    // The preference store loads before the game has set up its notice.
    SaveFailures::Report("prefs.json", WriteError(FOLDER, ENOTDIR));
    SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
    // The same path and kind as before, so no second warning. The notice is still owed, because
    // nobody was there to receive it at the first report.
    SaveFailures::Report("save.dat", WriteError(FOLDER, ENOTDIR));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(notices, std::vector<Fault>{Fault::NotWritable});
}

TEST_F(SaveFailuresTest, TheNoticeGoesWithTheEngineThatSetItUp) {
    {
        // The callback set here replaces the fixture's, and the end of the engine removes it
        // without bringing the earlier one back. The report below is logged but reaches no
        // callback.
        Engine running;
        SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
    }
    SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SaveFailuresTest, TheNextRunHearsOfAFaultAfresh) {
    // Nothing is saved between the two runs, so it is the end of the engine that makes the same
    // failure new: the counts go from 1 to 2.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Engine running;
        SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
        SaveFailures::Report("save.dat", WriteError(FOLDER / "save.dat", ENOSPC));
        EXPECT_EQ(log.Count(LogLevel::Warning), run + 1);
        EXPECT_EQ(notices.size(), static_cast<size_t>(run + 1));
    }
}

TEST(FileWriteError, TellsFullFromNotWritableFromOther) {
    const struct {
        int error;
        Fault fault;
    } cases[] = {
        {ENOSPC, Fault::DiskFull},     {EFBIG, Fault::DiskFull},     {EDQUOT, Fault::DiskFull},
        {EACCES, Fault::NotWritable},  {EPERM, Fault::NotWritable},  {EROFS, Fault::NotWritable},
        {ENOTDIR, Fault::NotWritable}, {ENOENT, Fault::NotWritable}, {EIO, Fault::Other},
        {EISDIR, Fault::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(FileWriteError::FaultOf(c.error), c.fault);
        // Checks that an error built from an errno carries the same kind as the direct mapping
        // gives.
        EXPECT_EQ(WriteError("x", c.error).GetFault(), c.fault);
    }
}

}  // namespace
}  // namespace engine
