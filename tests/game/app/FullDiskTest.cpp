// The running game when its files cannot be saved: a full disk (a real file-size limit) and a
// data folder that cannot be made. Each failing file is one warning, the player one toast, the
// files saved before stay whole, and saving works again once the fault is gone.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaveFailures.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingDeviceServices.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/storage/SaveFailureNotice.h"
#include "game/app/SaveMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/app/AppFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillfen::Palomir::testing_app {
namespace {

namespace fs = std::filesystem;
using Nonogram::CellState;
using Nonogram::NonogramProgressSaveController;
using testing_support::LogCapture;

const char* const FILES[] = {"save.dat", "progress.dat", "complete.json", "prefs.json"};

// Every file the process writes may grow to `bytes` and no further, as on a disk with no room
// left; the write past it fails with EFBIG instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
};

class FullDiskTest : public AppFixture {
protected:
    FullDiskTest() {
        engine::SaveFailures::Reset();
        engine::Device::Install(device);
    }
    ~FullDiskTest() override {
        host.reset();
        engine::Device::Install(nullptr);
        engine::SaveFailures::Reset();
    }

    // One save of every store, each with something new in it.
    void SaveEverything(int round) {
        SaveMgr::Instance().SetBackground(round % 2);
        SaveMgr::Instance().Save();
        NonogramProgressSaveController::Progress progress;
        progress.cellStates.assign(5, std::vector<CellState>(5, CellState::None));
        progress.lifeCount = round;
        NonogramProgressSaveController::Instance().SetProgress("5_howTo", progress);
        NonogramProgressSaveController::Instance().SaveSaveData();
        NonogramMgr::Instance()->SetCompleteStage("5_round" + std::to_string(round));
        NonogramMgr::Instance()->SaveCompleteData();
        engine::PlayerPrefs::SetInt("round", round);
        engine::PlayerPrefs::Save();
    }

    std::vector<std::string> Contents(const fs::path& folder) {
        std::vector<std::string> contents;
        for (const char* name : FILES)
            contents.push_back(engine::Files::ReadAllText(folder / name).value_or("(none)"));
        return contents;
    }

    int Warnings(const LogCapture& log, const std::string& part) {
        int count = 0;
        for (const auto& line : log.lines)
            count += line.level == engine::LogLevel::Warning &&
                     line.text.find(part) != std::string::npos;
        return count;
    }

    std::string Text(const char* key) {
        return Localization::LocalizationMgr::Instance()->GetString(key);
    }

    std::shared_ptr<engine::RecordingDeviceServices> device =
        std::make_shared<engine::RecordingDeviceServices>();
};

TEST_F(FullDiskTest, IsToldOnceKeepsEverySaveAndSavesAgainOnceThereIsRoom) {
    BootToMain();
    SaveEverything(1);
    const std::vector<std::string> saved = Contents(data.Path());
    const std::size_t toastsBefore = device->toasts.size();
    {
        LogCapture log;
        FileSizeLimit full(0);
        for (int attempt = 0; attempt < 3; ++attempt) {
            SaveEverything(2 + attempt);
            Frame();
        }
        EXPECT_FALSE(SaveMgr::Instance().Save());
        for (const char* name : FILES) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Warnings(log, std::string(name) + " cannot be saved"), 1);
        }
        EXPECT_EQ(Warnings(log, "File too large"), 4);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    ASSERT_EQ(device->toasts.size(), toastsBefore + 1);
    const std::string toast = device->toasts.back().text;
    EXPECT_EQ(toast, Text(SaveFailureNotice::DISK_FULL_KEY));
    EXPECT_NE(toast, SaveFailureNotice::DISK_FULL_KEY);
    EXPECT_EQ(device->toasts.back().length, engine::ToastLength::Long);
    EXPECT_EQ(Contents(data.Path()), saved);
    for (const auto& entry : fs::directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry;

    // Room again: every store writes, and a later fault is told afresh.
    SaveEverything(9);
    const std::vector<std::string> again = Contents(data.Path());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_NE(again[i], saved[i]) << FILES[i];
    {
        LogCapture log;
        FileSizeLimit full(0);
        SaveEverything(10);
    }
    EXPECT_EQ(device->toasts.size(), toastsBefore + 2);

    Restart();
    BootToMain();
    // Quitting saved the application save as it was in memory, from the last round.
    EXPECT_EQ(SaveMgr::Instance().appSaveData.backgroundTextureIndex, 0);
    // What could not be saved stayed in memory and reached the file with the first save that
    // worked.
    EXPECT_TRUE(NonogramMgr::Instance()->IsCompleteStage("5_round2"));
    EXPECT_TRUE(NonogramMgr::Instance()->IsCompleteStage("5_round9"));
    EXPECT_FALSE(NonogramMgr::Instance()->IsCompleteStage("5_round10"));
}

TEST_F(FullDiskTest, ADataFolderThatCannotBeMadeIsOneWarningAndTheGameRuns) {
    const fs::path inTheWay = data / "in-the-way";
    engine::Files::WriteAllTextAtomic(inTheWay, "a file, not a folder");
    host.reset();
    LogCapture log;
    engine::HeadlessHost::Options options;
    options.dataFolder = inTheWay / "palomir";
    host = std::make_unique<engine::HeadlessHost>(options);
    BootToMain();
    SaveEverything(1);
    PlayFirstStage();
    Frame(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("a file is in the way"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(device->toasts.size(), 1u);
    EXPECT_EQ(device->toasts[0].text, Text(SaveFailureNotice::NOT_WRITABLE_KEY));

    // The folder can be made once the file is gone, and the next save makes it.
    fs::remove(inTheWay);
    EXPECT_TRUE(SaveMgr::Instance().Save());
    EXPECT_TRUE(engine::Files::Exists(inTheWay / "palomir" / "save.dat"));
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("round"), 1);
}

}  // namespace
}  // namespace Quillfen::Palomir::testing_app
