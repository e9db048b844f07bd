// The real game played at random through the driver for minutes of game time: taps on whatever
// buttons are shown, drags over the board, keys (the back key among them), popups, scene
// changes and options, with the developers' key that clears a puzzle now and then so the
// completion screens come round too. It must not crash, log no error, leak nothing (the leak
// checker of the sanitizer build turns a leak into a non-zero exit status at the quit), and keep
// its resident memory flat from the end of the warm-up to the end.
//
// PALOMIR_SOAK_MINUTES sets the game time (1 by default; 10 for the long soak). The run is the
// same every time (seed DEFAULT_SEED) unless PALOMIR_SOAK_SEED names another seed, or "random"
// for a new one each run; the seed is printed, so a failing run can be repeated.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing_support::GameProcess;

constexpr auto ANSWER_TIMEOUT = 120s;
constexpr unsigned DEFAULT_SEED = 1;
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;
// Growth allowed between the end of the warm-up and the end, both read on the windowed screen:
// the heap keeps pages it has once touched, so a few megabytes come and go with what happens to
// be on screen; a leak of a texture or a scene per visit would pass this within a minute.
constexpr long RSS_GROWTH_LIMIT_KB = 24 * 1024;
// AddressSanitizer holds freed blocks back (256 MiB by default) to catch late use, and filling
// that quarantine grows the game by tens of megabytes a minute, more than any leak would. The game
// keeps a small one, so use soon after a free is still caught while its memory stays comparable.
constexpr const char* SANITIZER_QUARANTINE = "quarantine_size_mb=8";

std::string GameSanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    std::string joined = options != nullptr ? options : "";
    return joined + (joined.empty() ? "" : ":") + SANITIZER_QUARANTINE;
}

struct Button {
    std::string path;
    double x, y;
};

// Buttons a finger could press now: shown (the object and all its parents), reacting, and
// centred on the screen. The exit popup's quit is left out: it ends the run.
void CollectButtons(const json& object, const std::string& parent, bool shown,
                    std::vector<Button>& buttons) {
    shown = shown && object.value("active", false);
    const std::string path =
        parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    if (shown && object.contains("interactable") && object["interactable"] == true) {
        const json& r = object["rect"];
        const double x = r[0].get<double>() + r[2].get<double>() / 2;
        const double y = r[1].get<double>() + r[3].get<double>() / 2;
        if (x > 0 && x < WIDTH && y > 0 && y < HEIGHT && r[2].get<double>() > 0 &&
            !path.ends_with("Exit/Panel/ExitButton"))
            buttons.push_back({path, x, y});
    }
    if (object.contains("children")) {
        for (const json& child : object["children"])
            CollectButtons(child, path, shown, buttons);
    }
}

// Resident memory of a process in kilobytes, 0 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

class Player {
public:
    Player(GameProcess& game_, unsigned seed) : game(game_), random(seed) {}

    // Answers one command; a failed command is part of random play, a missing answer is not.
    json Do(const std::string& command) {
        auto answer = game.Command(command, ANSWER_TIMEOUT);
        if (!answer) {
            ADD_FAILURE() << "no answer to \"" << command << "\" after " << actions << " actions";
            throw std::runtime_error("the game stopped answering");
        }
        if (answer->contains("time"))
            gameSeconds = (*answer)["time"].get<double>();
        if (answer->value("quitting", false)) {
            ADD_FAILURE() << "the game quit by itself after \"" << command << "\"";
            throw std::runtime_error("the game quit");
        }
        return *answer;
    }

    // Resident memory on the windowed screen once the renderer has let go of what was drawn
    // before: a reading on the full screen (1920 x 1080, against 270 x 480) counts its larger
    // target, copies and texts, tens of megabytes under the sanitizer, as growth.
    long SettledResidentKb() {
        if (fullScreen) {
            Do("key F11");
            fullScreen = false;
        }
        Do("frames " + std::to_string(engine::SdlRenderer::EVICT_AFTER_FRAMES + 1));
        return ResidentKb(game.Pid());
    }

    void Act() {
        ++actions;
        const double roll = Uniform(0, 1);
        if (roll < 0.55) {
            TapSomething();
        } else if (roll < 0.72) {
            DragOnBoard();
        } else if (roll < 0.95) {
            PressKey();
        } else {
            Do("frames " + std::to_string(Pick(30, 240)));
            return;
        }
        Do("frames " + std::to_string(Pick(1, 30)));
    }

    double gameSeconds = 0;
    long actions = 0;

private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    double Uniform(double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    }

    void TapSomething() {
        std::vector<Button> buttons;
        const json tree = Do("tree");
        for (const json& scene : tree["scenes"]) {
            for (const json& object : scene["objects"])
                CollectButtons(object, "", true, buttons);
        }
        if (buttons.empty())
            return;
        const Button& button =
            buttons[static_cast<std::size_t>(Pick(0, static_cast<int>(buttons.size()) - 1))];
        // Through the pointer rather than `tap`: a path need not be unique among copies of a
        // template. A button under the exit popup is covered by it, and the press would go to
        // the popup, perhaps to its quit.
        if (!OnQuit(button.x, button.y))
            Press(button.x, button.y, button.x, button.y);
    }

    void DragOnBoard() {
        const json field = Do("find Board/InputField");
        if (!field.value("ok", false) || !field.value("active", false)) {
            const double fromX = Uniform(0, WIDTH), fromY = Uniform(0, HEIGHT);
            const double toX = Uniform(0, WIDTH), toY = Uniform(0, HEIGHT);
            if (!OnQuit(fromX, fromY) && !OnQuit(toX, toY))
                Press(fromX, fromY, toX, toY);
            return;
        }
        const json& r = field["rect"];
        const double x0 = r[0].get<double>(), y0 = r[1].get<double>();
        const double w = r[2].get<double>(), h = r[3].get<double>();
        const double fromX = x0 + Uniform(0, w), fromY = y0 + Uniform(0, h);
        // Mostly along a row or a column, sometimes anywhere, now and then off the board.
        double toX = fromX, toY = fromY;
        const double way = Uniform(0, 1);
        if (way < 0.45) {
            toX = x0 + Uniform(-0.1, 1.1) * w;
        } else if (way < 0.9) {
            toY = y0 + Uniform(-0.1, 1.1) * h;
        } else {
            toX = Uniform(0, WIDTH);
            toY = Uniform(0, HEIGHT);
        }
        Press(fromX, fromY, toX, toY);
    }

    // Whether (x, y) is on the exit popup's quit, which would end the run.
    bool OnQuit(double x, double y) {
        const json quit = Do("find Exit/Panel/ExitButton");
        if (!quit.value("ok", false) || !quit.value("active", false))
            return false;
        const json& r = quit["rect"];
        return x >= r[0].get<double>() && x <= r[0].get<double>() + r[2].get<double>() &&
               y >= r[1].get<double>() && y <= r[1].get<double>() + r[3].get<double>();
    }

    void Press(double fromX, double fromY, double toX, double toY) {
        // The left button, the right one (the other mark), or a finger.
        static const int POINTERS[] = {-1, -1, -2, 0};
        const std::string id = std::to_string(POINTERS[Pick(0, 3)]);
        Do("down " + id + " " + Number(fromX) + " " + Number(fromY));
        Do("frames 1");
        const int steps = Pick(0, 3);
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Do("move " + id + " " + Number(fromX + (toX - fromX) * t) + " " +
               Number(fromY + (toY - fromY) * t));
            Do("frames 1");
        }
        Do("up " + id + " " + Number(toX) + " " + Number(toY));
    }

    void PressKey() {
        static const char* const KEYS[] = {
            "Escape", "Escape",    "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "W",
            "A",      "S",         "D",         "Z",          "X",       "H",         "Return",
            "Space",  "Backspace", "Tab",       "Alpha1",     "Alpha2",  "Alpha3",    "F11"};
        const int n = static_cast<int>(sizeof KEYS / sizeof KEYS[0]);
        const char* key = KEYS[Pick(0, n - 1)];
        Do(std::string("key ") + key);
        fullScreen ^= std::string_view(key) == "F11";
    }

    static std::string Number(double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    GameProcess& game;
    std::mt19937 random;
    bool fullScreen = false;
};

TEST(SoakTest, RandomPlayForMinutesNeitherCrashesNorLeaksNorGrows) {
    const char* minutesText = std::getenv("PALOMIR_SOAK_MINUTES");
    const double minutes =
        minutesText != nullptr && *minutesText != '\0' ? std::strtod(minutesText, nullptr) : 1.0;
    const char* seedText = std::getenv("PALOMIR_SOAK_SEED");
    const std::string_view seedSetting = seedText != nullptr ? seedText : "";
    const unsigned seed = seedSetting.empty() ? DEFAULT_SEED
                          : seedSetting == "random"
                              ? std::random_device{}()
                              : static_cast<unsigned>(std::strtoul(seedText, nullptr, 10));
    std::cout << "[ soak     ] PALOMIR_SOAK_SEED=" << seed << ", " << minutes
              << " minutes of game time\n";
    RecordProperty("seed", std::to_string(seed));

    testing_support::TempFolder scratch;
    const fs::path logFile = scratch / "game.log";
    fs::create_directories(scratch / "data");
    const testing_support::ScopedEnv sanitizer("ASAN_OPTIONS", GameSanitizerOptions());
    GameProcess game({"--headless", "--driver", "--dev-keys", "--size",
                      std::to_string(WIDTH) + "x" + std::to_string(HEIGHT), "--data-dir",
                      (scratch / "data").string()},
                     logFile);
    Player player(game, seed);
    const double total = minutes * 60;
    // The first minute warms up (pictures, pools, fonts); a short run warms up for its first
    // third.
    const double warmUp = std::min(60.0, total / 3);
    long warmKb = 0, endKb = 0;
    const auto started = std::chrono::steady_clock::now();
    try {
        while (player.gameSeconds < total) {
            player.Act();
            if (warmKb == 0 && player.gameSeconds >= warmUp)
                warmKb = player.SettledResidentKb();
        }
        endKb = player.SettledResidentKb();
    } catch (const std::runtime_error&) {
        // Reported where it happened; what follows shows how the game ended.
    }
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    game.Send("quit");
    auto exit = game.Wait(ANSWER_TIMEOUT);
    ASSERT_TRUE(exit) << "the game did not end after quit";
    EXPECT_FALSE(exit->signalled) << "died of signal " << exit->code;
    EXPECT_EQ(exit->code, 0) << "a non-zero exit status: a leak or a sanitizer report";

    std::ifstream log(logFile);
    int warnings = 0;
    for (std::string line; std::getline(log, line);) {
        warnings += line.starts_with("[warning]");
        EXPECT_FALSE(line.starts_with("[error]") || line.find("ERROR") != std::string::npos ||
                     line.find("runtime error") != std::string::npos)
            << line;
    }
    std::cout << "[ soak     ] " << player.gameSeconds << " s of game time, " << player.actions
              << " actions, " << realSeconds << " s real; VmRSS " << warmKb
              << " kB after the warm-up, " << endKb << " kB at the end; " << warnings
              << " warnings\n";
    EXPECT_GT(warmKb, 0);
    EXPECT_LE(endKb - warmKb, RSS_GROWTH_LIMIT_KB)
        << "resident memory grew from " << warmKb << " kB to " << endKb << " kB";
}

}  // namespace
}  // namespace Quillfen::Palomir
