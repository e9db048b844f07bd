// The real game at the driver's most extreme screen sizes. A picture laid out for a screen of
// 1 x 4000 and then drawn on one of 4000 x 1 reached SDL at 9 million by 16 million pixels, and
// SDL asked for about 576 TB to stretch it; `--size 8192x16` cost 486 MB for a background. The
// game here may take no single block larger than 64 MiB.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::GameProcess;

constexpr auto TIMEOUT = 120s;

std::string LimitedAllocations() {
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string joined = options != nullptr ? options : "";
    return joined + (joined.empty() ? "" : ":") +
           "max_allocation_size_mb=64:allocator_may_return_null=0";
}

class ScreenExtremesTest : public testing::Test {
protected:
    std::unique_ptr<GameProcess> Start(const std::string& size) {
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--driver", "--size", size, "--data-dir",
                                     (scratch / "data").string()},
            logFile);
    }
    // Each command's answer, which must come and say `ok`.
    static void Run(GameProcess& game, const std::vector<std::string>& commands, bool ok = true) {
        for (const std::string& command : commands) {
            SCOPED_TRACE(command);
            auto answer = game.Command(command, TIMEOUT);
            ASSERT_TRUE(answer.has_value()) << "no answer: the game died";
            EXPECT_EQ((*answer)["ok"], ok) << answer->dump();
        }
    }
    void QuitsCleanly(GameProcess& game) {
        ASSERT_TRUE(game.Command("quit", TIMEOUT).has_value());
        auto exit = game.Wait(TIMEOUT);
        ASSERT_TRUE(exit.has_value());
        EXPECT_FALSE(exit->signalled);
        EXPECT_EQ(exit->code, 0);
        for (const std::string& line : testing_support::LogLines(logFile)) {
            EXPECT_FALSE(line.starts_with("[error]") ||
                         line.find("Sanitizer") != std::string::npos ||
                         line.find("runtime error") != std::string::npos)
                << line;
        }
    }

    testing_support::ScopedEnv sanitizer{"ASAN_OPTIONS", LimitedAllocations()};
    testing_support::TempFolder scratch;
    const fs::path logFile = scratch / "game.log";
};

const std::vector<std::string> EXTREMES = {
    "resize 1 4000", "frames 3",      "resize 4000 1",  "frames 3",       "resize 1 8192",
    "frames 3",      "resize 8192 1", "frames 3",       "resize 8192 16", "frames 3",
    "resize 1 1",    "frames 3",      "resize 270 480", "frames 3"};

TEST_F(ScreenExtremesTest, EveryScreenOfTheMenuAndThePuzzleDrawsAtEachExtreme) {
    auto game = Start("270x480");
    ASSERT_NO_FATAL_FAILURE(Run(*game, {"frames 50"}));
    ASSERT_NO_FATAL_FAILURE(Run(*game, EXTREMES));
    ASSERT_NO_FATAL_FAILURE(
        Run(*game, {"tap Canvas/Screens/Main/NormalLogicHallButton", "frames 40",
                    "tap Canvas/Screens/NormalLogicHall/1HallButton", "frames 40"}));
    ASSERT_NO_FATAL_FAILURE(Run(*game, EXTREMES));
    ASSERT_NO_FATAL_FAILURE(Run(
        *game,
        {"tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0", "frames 40"}));
    ASSERT_NO_FATAL_FAILURE(Run(*game, EXTREMES));
    // Sizes outside 1 to 8192 a side are refused, and the game goes on at the size it had.
    ASSERT_NO_FATAL_FAILURE(
        Run(*game, {"resize 0 480", "resize 270 -1", "resize 8193 480", "resize 270 99999999999"},
            false));
    auto shot = game->Command("shot " + (scratch / "after.png").string(), TIMEOUT);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ((*shot)["size"], nlohmann::json::array({270, 480}));
    QuitsCleanly(*game);
}

TEST_F(ScreenExtremesTest, StartingAtTheWidestAndTallestSizes) {
    for (const char* size : {"8192x16", "16x8192", "8192x1", "1x8192"}) {
        SCOPED_TRACE(size);
        auto game = Start(size);
        ASSERT_NO_FATAL_FAILURE(Run(*game, {"frames 60"}));
        QuitsCleanly(*game);
    }
}

}  // namespace
}  // namespace Quillfen::Palomir
