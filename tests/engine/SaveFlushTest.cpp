#include "engine/SaveFlush.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SaveFailures.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = FileWriteError::Fault;
using testing_support::LogCapture;

const fs::path FOLDER = "/palomir";

// A flush that finishes only when the test says so, as the browser's does some frames later.
class SaveFlushTest : public ::testing::Test {
protected:
    SaveFlushTest() {
        SaveFailures::Reset();
        SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
        SaveFlush::Install([this](SaveFlush::Done done) { flushes.push_back(std::move(done)); });
    }
    ~SaveFlushTest() override {
        SaveFlush::Install(nullptr);
        SaveFailures::SetNotice(nullptr);
        SaveFailures::Reset();
    }

    // Fails save.dat once, so that whether it counts as saved again shows in the log.
    void FailSave() {
        SaveFailures::Report("save.dat", FileWriteError(FOLDER / "save.dat", ENOSPC, "no room"));
        notices.clear();
    }
    void Finish(size_t flush, std::optional<FileWriteError> fault = std::nullopt) {
        ASSERT_LT(flush, flushes.size());
        flushes[flush](fault);
    }

    LogCapture log;
    std::vector<Fault> notices;
    std::vector<SaveFlush::Done> flushes;
};

TEST_F(SaveFlushTest, ASaveCountsOnlyOnceTheFlushAfterItHasFinished) {
    FailSave();
    SaveFailures::Succeeded(FOLDER / "save.dat");
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_TRUE(SaveFlush::Pending());
    EXPECT_FALSE(log.Contains("saved again"));

    Finish(0);
    EXPECT_TRUE(log.Contains("save.dat is saved again"));
    EXPECT_FALSE(SaveFlush::Pending());
}

TEST_F(SaveFlushTest, SavesDuringAFlushShareOneFlushAfterIt) {
    SaveFailures::Succeeded(FOLDER / "prefs.json");
    FailSave();
    SaveFailures::Succeeded(FOLDER / "save.dat");
    SaveFailures::Succeeded(FOLDER / "progress.dat");
    // The running flush may have begun before these writes, so it cannot vouch for them.
    ASSERT_EQ(flushes.size(), 1u);
    Finish(0);
    EXPECT_FALSE(log.Contains("saved again"));
    ASSERT_EQ(flushes.size(), 2u);
    Finish(1);
    EXPECT_TRUE(log.Contains("save.dat is saved again"));
    EXPECT_EQ(flushes.size(), 2u);
    EXPECT_FALSE(SaveFlush::Pending());
}

TEST_F(SaveFlushTest, AFailedFlushIsAFailedSaveUntilALaterFlushWorks) {
    SaveFailures::Succeeded(FOLDER / "save.dat");
    Finish(0, FileWriteError(FOLDER, Fault::Unavailable, "IndexedDB cannot be opened"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("save.dat cannot be saved: IndexedDB cannot be opened"));
    EXPECT_EQ(notices, std::vector<Fault>{Fault::Unavailable});
    EXPECT_TRUE(SaveFlush::Pending());

    // Not retried on its own (a storage that refuses would be asked without end), but the next
    // save's flush carries it along.
    SaveFailures::Succeeded(FOLDER / "progress.dat");
    ASSERT_EQ(flushes.size(), 2u);
    Finish(1, FileWriteError(FOLDER, Fault::Unavailable, "IndexedDB cannot be opened"));
    EXPECT_EQ(notices.size(), 1u) << "the player is told once";
    EXPECT_EQ(flushes.size(), 2u);

    SaveFailures::Succeeded(FOLDER / "prefs.json");
    ASSERT_EQ(flushes.size(), 3u);
    Finish(2);
    EXPECT_TRUE(log.Contains("save.dat is saved again"));
    EXPECT_TRUE(log.Contains("progress.dat is saved again"));
    EXPECT_FALSE(SaveFlush::Pending());
}

TEST_F(SaveFlushTest, WithoutAFlushASaveCountsAtOnce) {
    FailSave();
    SaveFlush::Install(nullptr);
    SaveFailures::Succeeded(FOLDER / "save.dat");
    EXPECT_TRUE(log.Contains("save.dat is saved again"));
    EXPECT_TRUE(flushes.empty());
}

TEST_F(SaveFlushTest, FlushNowStartsOnlyWhatIsWaiting) {
    SaveFlush::FlushNow();
    EXPECT_TRUE(flushes.empty());
    SaveFailures::Succeeded(FOLDER / "save.dat");
    SaveFailures::Succeeded(FOLDER / "progress.dat");
    SaveFlush::FlushNow();
    EXPECT_EQ(flushes.size(), 1u);
}

}  // namespace
}  // namespace engine
