// The real game, killed with SIGKILL at random moments while it saves. Each run plays a random
// script through the driver (options, backgrounds, boards left through the pause popup,
// restarted, or cleared with the developers' key, and a quit that writes what is left), and is
// killed at a random real moment, most often just inside a command that writes a file. After
// every kill each save file must load through the game's own readers without a warning (so no
// damaged-file path is taken and nothing is kept aside), the completion record may only have
// grown, and the next start reads everything without a word of complaint.
//
// PALOMIR_KILLS sets the number of kills (200 by default), PALOMIR_KILL_SEED repeats a run's
// scripts (the seed is printed), PALOMIR_KILL_LANES the number of games killed side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/app/SaveMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_support::GameProcess;

// Generous: a frame of the sanitizer build on a loaded machine can take a tenth of a second.
constexpr auto ANSWER_TIMEOUT = 120s;
// A small screen keeps the software renderer's share of every frame down.
const std::vector<std::string> GAME_ARGS = {"--headless", "--driver", "--dev-keys", "--size",
                                            "270x480"};
// A fresh data folder once this many stages are solved, so the first floor never runs out.
constexpr std::size_t COMPLETIONS_BEFORE_RESET = 12;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

struct Step {
    std::string command;
    // The command (a `frames` after an input, or `quit`) during which the game writes a file.
    bool writes = false;
};

// One run's commands. The headless clock is virtual, so a script sent at once does the same as
// one sent answer by answer; the frame counts leave every slide and popup time to finish.
class Script {
public:
    explicit Script(std::mt19937& random_) : random(random_) {}

    std::vector<Step> Build() {
        Add("frames 50");
        if (Chance(0.4))
            Options();
        if (Chance(0.75)) {
            Add("tap Canvas/Screens/Main/NormalLogicHallButton");
            Add("frames 40");
            Add("tap Canvas/Screens/NormalLogicHall/1HallButton");
            Add("frames 40");
            for (int action = Pick(1, 3); action > 0; --action) {
                if (Chance(0.3))
                    Backgrounds();
                else
                    Board();
            }
        }
        steps.push_back({"quit", true});
        return steps;
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    void Add(std::string command, bool writes = false) {
        steps.push_back({std::move(command), writes});
    }

    // Settings change in memory; the quit at the end writes them.
    void Options() {
        static const char* const ROWS[] = {"SoundButton", "VibrationButton", "AutoCheckButton",
                                           "AutoFillButton", "DarkModeButton"};
        Add("tap Canvas/Screens/MenuButtons/OptionButton");
        Add("frames 20");
        for (int n = Pick(1, 3); n > 0; --n) {
            Add(std::string("tap Canvas/Popups/Option/Panel/") + ROWS[Pick(0, 4)]);
            Add("frames 2");
        }
        Add("tap Canvas/Popups/Option/Panel/ExitButton");
        Add("frames 20");
    }

    // Every pick writes save.dat.
    void Backgrounds() {
        Add("tap Canvas/Screens/MenuButtons/BackgroundButton");
        Add("frames 20");
        for (int n = Pick(2, 5); n > 0; --n) {
            Add("tap Canvas/Popups/BackgroundSelect/Panel/BackgroundButton" +
                std::to_string(Pick(0, 2)));
            Add("frames 2", true);
        }
        Add("tap Canvas/Popups/BackgroundSelect/Panel/BackButton");
        Add("frames 20");
    }

    // A stage of the first floor, a few marks with the pad, then out through the pause popup
    // (progress.dat) or cleared (complete.json, then progress.dat).
    void Board() {
        static const char* const MOVES[] = {"RightArrow", "LeftArrow", "UpArrow", "DownArrow"};
        Add("tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton" +
            std::to_string(Pick(0, 15)));
        Add("frames 40");
        for (int n = Pick(1, 4); n > 0; --n) {
            Add(std::string("key ") + MOVES[Pick(0, 3)]);
            Add("frames 2");
            Add(Chance(0.7) ? "key Z" : "key X");
            Add("frames 2");
        }
        const int way = Pick(0, 2);
        if (way == 2) {
            Add("key A");
            Add("frames 2", true);
            Add("frames 100");
            Add("tap Canvas/Screens/Complete/MenuButton");
            Add("frames 60");
            return;
        }
        Add("tap Canvas/Screens/Play/PauseButton");
        Add("frames 20");
        Add(way == 0 ? "tap Canvas/Popups/Pause/Panel/ListButton"
                     : "tap Canvas/Popups/Pause/Panel/ReplayButton");
        Add("frames 2", true);
        Add(way == 0 ? "frames 60" : "frames 20");
        if (way == 1) {
            Add("tap Canvas/Screens/Play/PauseButton");
            Add("frames 20");
            Add("tap Canvas/Popups/Pause/Panel/ListButton");
            Add("frames 2", true);
            Add("frames 60");
        }
    }

    std::mt19937& random;
    std::vector<Step> steps;
};

std::vector<std::string> Complaints(const fs::path& logFile) {
    std::vector<std::string> found;
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[warning]") || line.starts_with("[error]") ||
            line.find("Sanitizer") != std::string::npos ||
            line.find("runtime error") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

class KillTest : public ::testing::Test {
protected:
    struct Totals {
        std::atomic<int> kills{0};
        std::atomic<int> midWrite{0};
        std::atomic<int> cleanExits{0};
        std::atomic<int> runs{0};
    };

    // The game's readers over the folder, one at a time: they share the process's singletons.
    // `completed` is the completion record found after the previous run; it may only grow.
    void CheckFiles(const fs::path& folder, const std::string& where,
                    std::vector<std::string>& completed) {
        std::lock_guard lock(readers);
        SCOPED_TRACE(where);
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name << " was kept aside";
        }
        engine::DataFolder::SetOverride(folder);
        {
            testing_support::LogCapture log;
            engine::PlayerPrefs::Load();
            SaveMgr::Instance().Load();
            const int background = SaveMgr::Instance().appSaveData.backgroundTextureIndex;
            EXPECT_TRUE(background >= 0 && background <= 2) << "background " << background;
            Nonogram::NonogramProgressSaveController::Instance().LoadSaveData();
            std::vector<std::string> now;
            {
                engine::Engine engine;
                now = NonogramMgr::Instance()->CompleteData();
            }
            EXPECT_TRUE(now.size() >= completed.size() &&
                        std::equal(completed.begin(), completed.end(), now.begin()))
                << "complete.json lost stages: it held " << completed.size() << ", now "
                << now.size();
            completed = now;
            for (const auto& line : log.lines) {
                EXPECT_EQ(line.level, engine::LogLevel::Info)
                    << "reading the files after a kill: " << line.text;
            }
            // Nothing was changed, so this writes nothing.
            engine::PlayerPrefs::Unload();
        }
        engine::DataFolder::SetOverride({});
    }

    // Runs and kills one game after another in its own data folder until `totals` holds
    // `kills` kills.
    void Lane(int lane, unsigned seed, int kills, Totals& totals) {
        std::mt19937 random(seed);
        testing_support::TempFolder scratch;
        const fs::path folder = scratch / "data";
        fs::create_directories(folder);
        std::vector<std::string> completed;
        // How long each command took last time, to aim the kill inside it.
        std::map<std::string, double> seconds;
        double quitSeconds = 0.05;
        for (int run = 0; totals.kills.load() < kills; ++run) {
            const std::string where = "lane " + std::to_string(lane) + " run " +
                                      std::to_string(run) + " (seed " + std::to_string(seed) + ")";
            const std::vector<Step> steps = Script(random).Build();
            std::vector<std::size_t> writing;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (steps[i].writes)
                    writing.push_back(i);
            }
            const std::size_t target =
                std::bernoulli_distribution(0.8)(random)
                    ? writing[std::uniform_int_distribution<std::size_t>(
                          0, writing.size() - 1)(random)]
                    : std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(random);
            const double fraction = std::uniform_real_distribution(0.0, 1.0)(random);

            const fs::path logFile = scratch / ("run-" + std::to_string(run) + ".log");
            GameProcess game(
                [&] {
                    std::vector<std::string> args = GAME_ARGS;
                    args.push_back("--data-dir");
                    args.push_back(folder.string());
                    return args;
                }(),
                logFile);
            Clock::time_point last = Clock::now();
            // All at once: the kill is aimed by the answers as they come back.
            for (std::size_t i = 0; i <= target; ++i)
                game.Send(steps[i].command);
            bool answered = true;
            for (std::size_t i = 0; i < target; ++i) {
                if (!game.ReadLine(ANSWER_TIMEOUT)) {
                    ADD_FAILURE() << where << ": no answer to \"" << steps[i].command << "\"";
                    answered = false;
                    break;
                }
                const Clock::time_point now = Clock::now();
                seconds[steps[i].command] = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            if (!answered)
                return;
            const bool quitting = steps[target].command == "quit";
            if (quitting && !game.ReadLine(ANSWER_TIMEOUT)) {
                ADD_FAILURE() << where << ": no answer to quit";
                return;
            }
            const Clock::time_point quitAnswered = Clock::now();
            double span =
                quitting ? quitSeconds
                         : (seconds.contains(steps[target].command) ? seconds[steps[target].command]
                                                                    : 0.01);
            std::this_thread::sleep_for(std::chrono::duration<double>(span * fraction));
            game.Kill();
            auto exit = game.Wait(30s);
            if (!exit) {
                ADD_FAILURE() << where << ": the game did not end after SIGKILL";
                return;
            }
            ++totals.runs;
            if (exit->signalled && exit->code == SIGKILL) {
                ++totals.kills;
            } else {
                ++totals.cleanExits;
                EXPECT_FALSE(exit->signalled) << where << ": died of signal " << exit->code;
                EXPECT_EQ(exit->code, 0) << where << ": exit status";
                if (quitting)
                    quitSeconds =
                        std::chrono::duration<double>(Clock::now() - quitAnswered).count();
            }
            for (const std::string& line : Complaints(logFile))
                ADD_FAILURE() << where << ": " << line;
            fs::remove(logFile);

            // A kill inside a write leaves the write's temporary file; it says the kill was
            // aimed well. It goes, so that a later run with the same process id cannot trip
            // over it.
            bool inWrite = false;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
                    inWrite = true;
                    fs::remove(entry.path());
                }
            }
            totals.midWrite += inWrite;
            CheckFiles(folder, where, completed);
            if (::testing::Test::HasFailure())
                return;
            if (completed.size() >= COMPLETIONS_BEFORE_RESET) {
                fs::remove_all(folder);
                fs::create_directories(folder);
                completed.clear();
            }
        }
        // The last state after a kill starts and quits cleanly.
        const fs::path logFile = scratch / "last.log";
        std::vector<std::string> args = GAME_ARGS;
        args.push_back("--data-dir");
        args.push_back(folder.string());
        GameProcess game(args, logFile);
        EXPECT_TRUE(game.Command("frames 2", ANSWER_TIMEOUT));
        EXPECT_TRUE(game.Command("quit", ANSWER_TIMEOUT));
        auto exit = game.Wait(ANSWER_TIMEOUT);
        ASSERT_TRUE(exit);
        EXPECT_FALSE(exit->signalled);
        EXPECT_EQ(exit->code, 0);
        for (const std::string& line : Complaints(logFile))
            ADD_FAILURE() << "lane " << lane << ", last start: " << line;
        CheckFiles(folder, "lane " + std::to_string(lane) + ", last start", completed);
    }

    std::mutex readers;
};

TEST_F(KillTest, EverySaveFileIsWholeAfterAKillAndTheNextStartReadsIt) {
    const int kills = EnvInt("PALOMIR_KILLS", 200);
    const int lanes = std::max(1, EnvInt("PALOMIR_KILL_LANES", 4));
    const char* seedText = std::getenv("PALOMIR_KILL_SEED");
    const unsigned seed = seedText != nullptr && *seedText != '\0'
                              ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                              : std::random_device{}();
    std::cout << "[ kill     ] PALOMIR_KILL_SEED=" << seed << ", " << kills << " kills in " << lanes
              << " lanes\n";
    RecordProperty("seed", std::to_string(seed));

    Totals totals;
    std::vector<std::thread> threads;
    for (int lane = 0; lane < lanes; ++lane) {
        threads.emplace_back(
            [&, lane] { Lane(lane, seed + static_cast<unsigned>(lane), kills, totals); });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::cout << "[ kill     ] " << totals.kills << " kills (" << totals.midWrite
              << " inside a write), " << totals.cleanExits << " runs ended before the kill, "
              << totals.runs << " runs\n";
    EXPECT_GE(totals.kills.load(), kills);
}

}  // namespace
}  // namespace Quillfen::Palomir
