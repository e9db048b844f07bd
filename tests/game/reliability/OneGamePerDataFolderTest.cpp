// Two real games on one data folder. Each used to keep its own completions in memory and write
// them over the other's, so one player's solved stages were lost; now the second game says that
// the first is running, touches nothing and ends with status 1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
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

constexpr auto TIMEOUT = 120s;

std::vector<std::string> Args(const fs::path& data) {
    return {"--headless", "--driver", "--size", "270x480", "--data-dir", data.string()};
}

// Every file of the folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Listing(
    const fs::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

void QuitCleanly(GameProcess& game) {
    ASSERT_TRUE(game.Command("quit", TIMEOUT).has_value());
    auto exit = game.Wait(TIMEOUT);
    ASSERT_TRUE(exit.has_value());
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 0);
}

TEST(OneGamePerDataFolder, ASecondGameOnTheSameFolderSaysSoAndEndsWithStatusOne) {
    testing_support::TempFolder scratch;
    const fs::path data = scratch / "data";
    fs::create_directories(data);

    GameProcess first(Args(data), scratch / "first.log");
    ASSERT_TRUE(first.Command("frames 30", TIMEOUT).has_value());
    const auto before = Listing(data);

    const fs::path secondLog = scratch / "second.log";
    {
        GameProcess second(Args(data), secondLog);
        auto exit = second.Wait(TIMEOUT);
        ASSERT_TRUE(exit.has_value()) << "the second game runs";
        EXPECT_FALSE(exit->signalled);
        EXPECT_EQ(exit->code, 1);
    }
    bool told = false;
    for (const std::string& line : testing_support::LogLines(secondLog)) {
        told = told || line == "[error] Palomir is already running with this data folder (" +
                                   data.string() + ")";
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(Listing(data), before) << "the second game wrote in the folder";

    // The first plays on, and once it has quit the folder is free again.
    auto answer = first.Command("frames 1", TIMEOUT);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["ok"], true);
    QuitCleanly(first);
    GameProcess third(Args(data), scratch / "third.log");
    ASSERT_TRUE(third.Command("frames 1", TIMEOUT).has_value());
    QuitCleanly(third);
}

TEST(OneGamePerDataFolder, GamesOnOtherFoldersRunSideBySide) {
    testing_support::TempFolder scratch;
    fs::create_directories(scratch / "a");
    fs::create_directories(scratch / "b");
    GameProcess a(Args(scratch / "a"), scratch / "a.log");
    GameProcess b(Args(scratch / "b"), scratch / "b.log");
    ASSERT_TRUE(a.Command("frames 1", TIMEOUT).has_value());
    ASSERT_TRUE(b.Command("frames 1", TIMEOUT).has_value());
    QuitCleanly(a);
    QuitCleanly(b);
}

}  // namespace
}  // namespace Quillfen::Palomir
