// The real game ended by SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C, a closed terminal). Each
// used to end it at once with nothing saved: a dark-mode switch made just before was gone, and a
// half-solved board was not kept as closing the window keeps it. Now a signal quits the ordinary
// way, saving, with status 0.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "framework/storage/EncryptUtils.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::GameProcess;

constexpr auto TIMEOUT = 120s;

class SignalsQuitTest : public testing::Test {
protected:
    SignalsQuitTest() { fs::create_directories(data); }

    std::unique_ptr<GameProcess> Start() {
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--driver", "--size", "270x480", "--data-dir",
                                     data.string()},
            logFile);
    }
    static void Run(GameProcess& game, const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            auto answer = game.Command(command, TIMEOUT);
            ASSERT_TRUE(answer.has_value()) << "no answer to " << command;
            ASSERT_EQ((*answer)["ok"], true) << command << ": " << answer->dump();
        }
    }
    // The game must end by itself with status 0 and a log without a fault.
    void EndsCleanlyAfter(GameProcess& game, int signal) {
        ASSERT_EQ(::kill(game.Pid(), signal), 0);
        auto exit = game.Wait(TIMEOUT);
        ASSERT_TRUE(exit.has_value()) << "the game went on after the signal";
        EXPECT_FALSE(exit->signalled) << "ended by signal " << exit->code;
        EXPECT_EQ(exit->code, 0);
        for (const std::string& line : testing_support::LogLines(logFile)) {
            EXPECT_FALSE(line.starts_with("[warning]") || line.starts_with("[error]") ||
                         line.find("Sanitizer") != std::string::npos)
                << line;
        }
    }
    nlohmann::json Prefs() const {
        auto text = engine::Files::ReadAllText(data / "prefs.json");
        return text ? engine::Json::Parse(*text) : nlohmann::json();
    }

    testing_support::TempFolder scratch;
    const fs::path data = scratch / "data";
    const fs::path logFile = scratch / "game.log";
};

TEST_F(SignalsQuitTest, EachSignalSavesADarkModeSwitchMadeJustBefore) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove(data / "prefs.json");
        auto game = Start();
        ASSERT_NO_FATAL_FAILURE(
            Run(*game, {"frames 50", "tap Canvas/Screens/MenuButtons/OptionButton", "frames 20",
                        "tap Canvas/Popups/Option/Panel/DarkModeButton", "frames 2"}));
        ASSERT_NO_FATAL_FAILURE(EndsCleanlyAfter(*game, signal));
        EXPECT_EQ(Prefs().value("DarkMode", 0), 1);
    }
}

TEST_F(SignalsQuitTest, ABoardHalfSolvedIsKeptAsClosingTheWindowKeepsIt) {
    auto game = Start();
    ASSERT_NO_FATAL_FAILURE(
        Run(*game, {"frames 50", "tap Canvas/Screens/Main/NormalLogicHallButton", "frames 40",
                    "tap Canvas/Screens/NormalLogicHall/1HallButton", "frames 40",
                    "tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0",
                    "frames 40", "key RightArrow", "frames 2", "key Z", "frames 2"}));
    ASSERT_NO_FATAL_FAILURE(EndsCleanlyAfter(*game, SIGTERM));
    auto text = engine::Files::ReadAllText(data / "progress.dat");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json records = engine::Json::Parse(EncryptUtils::Decrypt(*text));
    ASSERT_TRUE(records.is_object());
    EXPECT_EQ(records.size(), 1u) << records.dump();
}

// The signal comes while the game runs frames for a command; it stops there and quits.
TEST_F(SignalsQuitTest, ASignalDuringALongCommandEndsItAndQuits) {
    auto game = Start();
    ASSERT_NO_FATAL_FAILURE(Run(*game, {"frames 20"}));
    ASSERT_TRUE(game->Send("frames 1000000"));
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(::kill(game->Pid(), SIGTERM), 0);
    auto answer = game->ReadLine(TIMEOUT);
    ASSERT_TRUE(answer.has_value());
    const nlohmann::json timing = nlohmann::json::parse(*answer);
    EXPECT_EQ(timing.value("quitting", false), true) << *answer;
    EXPECT_LT(timing.value("frame", 0), 1000000);
    auto exit = game->Wait(TIMEOUT);
    ASSERT_TRUE(exit.has_value());
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 0);
}

}  // namespace
}  // namespace Quillfen::Palomir
