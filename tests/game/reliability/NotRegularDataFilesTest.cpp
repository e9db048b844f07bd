// The real game started with a FIFO in the place of each of its four data files. A reader that
// opened one as a file waited for a writer that never came, and the game hung at start; now each
// is refused as not a regular file with one warning, the game starts on its defaults, and every
// FIFO is kept aside by the save that replaces it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::GameProcess;

// Generous: the sanitizer build on a loaded machine. The hang this catches lasts for ever.
constexpr auto ANSWER_TIMEOUT = 120s;
const char* const DATA_FILES[] = {"prefs.json", "save.dat", "progress.dat", "complete.json"};

std::vector<fs::path> KeptAside(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".damaged-"))
            kept.push_back(entry.path());
    }
    return kept;
}

TEST(NotRegularDataFiles, FifosAreRefusedWithOneWarningEachAndKeptAsideBySaving) {
    testing_support::TempFolder scratch;
    const fs::path data = scratch / "data";
    fs::create_directories(data);
    for (const char* name : DATA_FILES)
        ASSERT_EQ(::mkfifo((data / name).c_str(), 0600), 0) << name;

    const fs::path logFile = scratch / "game.log";
    {
        GameProcess game({"--headless", "--driver", "--dev-keys", "--size", "270x480", "--data-dir",
                          data.string()},
                         logFile);
        // A stage solved with the developers' key writes complete.json and progress.dat; the
        // quit writes prefs.json and save.dat.
        for (const char* command :
             {"frames 50", "tap Canvas/Screens/Main/NormalLogicHallButton", "frames 40",
              "tap Canvas/Screens/NormalLogicHall/1HallButton", "frames 40",
              "tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0", "frames 40",
              "key A", "frames 100"}) {
            auto answer = game.Command(command, ANSWER_TIMEOUT);
            ASSERT_TRUE(answer.has_value()) << "no answer to " << command;
            EXPECT_EQ((*answer)["ok"], true) << command << ": " << answer->dump();
        }
        ASSERT_TRUE(game.Command("quit", ANSWER_TIMEOUT).has_value());
        auto exit = game.Wait(ANSWER_TIMEOUT);
        ASSERT_TRUE(exit.has_value());
        EXPECT_FALSE(exit->signalled);
        EXPECT_EQ(exit->code, 0);
    }

    const auto lines = testing_support::LogLines(logFile);
    for (const char* name : DATA_FILES) {
        SCOPED_TRACE(name);
        int warnings = 0;
        for (const std::string& line : lines) {
            if (line.starts_with("[warning]") && line.find(name) != std::string::npos)
                ++warnings;
        }
        EXPECT_EQ(warnings, 1);
        const auto kept = KeptAside(data, name);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(fs::is_fifo(kept[0]));
        EXPECT_TRUE(fs::is_regular_file(data / name));
    }
    int complaints = 0;
    for (const std::string& line : lines)
        complaints += line.starts_with("[warning]") || line.starts_with("[error]");
    EXPECT_EQ(complaints, 4);
}

}  // namespace
}  // namespace Quillfen::Palomir
