// The built game started as a desktop user starts it, from a shell: what it says and how it ends
// when something it needs is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/Png.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing_support::GameProcess;
using testing_support::ScopedEnv;

// Generous: the sanitizer build on a loaded machine.
constexpr auto EXIT_TIMEOUT = 60s;

// The lines the game wrote, without the leak checker's report that a sanitizer build adds at
// exit (a block between two lines of dashes).
std::vector<std::string> GameLines(const fs::path& log) {
    std::vector<std::string> lines;
    std::ifstream in(log);
    bool inReport = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("-----")) {
            inReport = !inReport;
            continue;
        }
        if (!inReport && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

TEST(DesktopLaunch, WithoutADisplayItSaysSoInOneLineAndExitsWith1) {
    testing_support::TempFolder scratch;
    // As on a server or in a text console: no display variable and no video driver named, so
    // SDL's off-screen driver would be the only one left.
    ScopedEnv display{"DISPLAY", std::nullopt};
    ScopedEnv wayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedEnv driver{"SDL_VIDEODRIVER", std::nullopt};
    const fs::path log = scratch / "game.log";
    GameProcess game({"--data-dir", (scratch / "data").string()}, log);
    const auto exit = game.Wait(EXIT_TIMEOUT);
    ASSERT_TRUE(exit.has_value()) << "the game runs on without a display";
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 1);
    const std::vector<std::string> lines = GameLines(log);
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr("No display could be opened"));
    EXPECT_THAT(lines[0], HasSubstr("--headless"));
}

// What a run in the shell ends with; the game gets no input.
struct Ended {
    GameProcess::Exit exit;
    std::vector<std::string> lines;
};

Ended RunGame(const std::vector<std::string>& args, const fs::path& scratch) {
    const fs::path log = scratch / "game.log";
    GameProcess game(args, log);
    const auto exit = game.Wait(EXIT_TIMEOUT);
    if (!exit) {
        ADD_FAILURE() << "the game is still running";
        return {};
    }
    return {*exit, GameLines(log)};
}

TEST(DesktopLaunch, OptionsTakeTheirValuesAfterAnEqualsSignToo) {
    testing_support::TempFolder scratch;
    const fs::path data = scratch / "data";
    const fs::path shot = scratch / "shot.png";
    const Ended run = RunGame({"--headless", "--data-dir=" + data.string(), "--size=270x480",
                               "--screenshot=" + shot.string(), "0.5"},
                              scratch.Path());
    EXPECT_EQ(run.exit.code, 0) << testing::PrintToString(run.lines);
    EXPECT_TRUE(fs::is_directory(data));
    const auto bytes = engine::Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes.has_value()) << "no screenshot";
    const auto picture = engine::Png::Decode(*bytes);
    EXPECT_EQ(picture->Width(), 270);
    EXPECT_EQ(picture->Height(), 480);
}

TEST(DesktopLaunch, AnOptionInTheValuesPlaceIsABadCommandLineNotAFolder) {
    testing_support::TempFolder scratch;
    // Run from the scratch folder, where a folder "--headless" would be made.
    const fs::path here = fs::current_path();
    fs::current_path(scratch.Path());
    const Ended run = RunGame({"--data-dir", "--headless"}, scratch.Path());
    fs::current_path(here);
    EXPECT_EQ(run.exit.code, 2);
    EXPECT_FALSE(fs::exists(scratch / "--headless"));
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines[0], HasSubstr("--data-dir=--headless"));
}

TEST(DesktopLaunch, WithoutItsAssetsItNamesEveryPlaceItLookedAndExitsWith1) {
    testing_support::TempFolder scratch;
    // The game in a folder of its own, with no assets beside it or in ../share/palomir.
    const fs::path folder = scratch / "games";
    fs::create_directories(folder);
    const fs::path game = folder / "palomir";
    fs::copy_file(GameProcess::Executable(), game);
    ScopedEnv executable{"PALOMIR_EXECUTABLE", game.string()};
    ScopedEnv assets{"PALOMIR_ASSETS", std::nullopt};
    const Ended run =
        RunGame({"--headless", "--data-dir", (scratch / "data").string()}, scratch.Path());
    EXPECT_EQ(run.exit.code, 1);
    ASSERT_EQ(run.lines.size(), 1u) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines[0], HasSubstr((folder / "assets").string()));
    EXPECT_THAT(run.lines[0], HasSubstr((scratch / "share/palomir/assets").string()));
    EXPECT_THAT(run.lines[0], HasSubstr("PALOMIR_ASSETS"));
    // With the variable naming a folder that is not there, that folder is the one named.
    ScopedEnv wrong{"PALOMIR_ASSETS", (scratch / "nowhere").string()};
    const Ended named =
        RunGame({"--headless", "--data-dir", (scratch / "data").string()}, scratch.Path());
    EXPECT_EQ(named.exit.code, 1);
    ASSERT_EQ(named.lines.size(), 1u) << testing::PrintToString(named.lines);
    EXPECT_THAT(named.lines[0], HasSubstr((scratch / "nowhere").string()));
}

TEST(DesktopLaunch, AWindowStartsQuietlyWithOrWithoutASoundCard) {
    testing_support::TempFolder scratch;
    // A window of SDL's own off-screen driver, named, so no display is needed; the sound device
    // is opened after the first frame, as always, and on a machine without a sound card (CI)
    // ALSA has its say.
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv log{"PALOMIR_LOG", std::nullopt};
    const fs::path logFile = scratch / "game.log";
    {
        GameProcess game(
            {"--driver", "--size", "270x480", "--data-dir", (scratch / "data").string()}, logFile);
        for (const char* command : {"frames 30", "wait 1", "quit"}) {
            const auto answer = game.Command(command, EXIT_TIMEOUT);
            ASSERT_TRUE(answer.has_value()) << command;
        }
        const auto exit = game.Wait(EXIT_TIMEOUT);
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->code, 0);
    }
    int warnings = 0;
    for (const std::string& line : GameLines(logFile)) {
        SCOPED_TRACE(line);
        // The game's own lines only: no library writes to the terminal behind its back.
        EXPECT_TRUE(line.starts_with("[info] ") || line.starts_with("[warning] ")) << line;
        EXPECT_THAT(line, testing::Not(HasSubstr("Japanese")));
        if (line.starts_with("[warning] ")) {
            ++warnings;
            EXPECT_THAT(line, HasSubstr("without sound"));
        }
    }
    EXPECT_LE(warnings, 1);
}

// An idle window waits for its next event with no time-out; a screenshot due meanwhile must still
// be taken, a stop signal must still end that wait, and the game quits as closing the window does.
TEST(DesktopLaunch, AnIdleWindowStillTakesItsScreenshotAndQuitsAtOnceOnASignal) {
    testing_support::TempFolder scratch;
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    // Past the title's slide, so nothing moves.
    GameProcess game({"--size", "270x480", "--data-dir", (scratch / "data").string(),
                      "--screenshot", (scratch / "idle.png").string(), "3.5"},
                     scratch / "game.log");
    // The screenshot's time is the game's clock, which starts once the game is up.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(scratch / "idle.png") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(fs::exists(scratch / "idle.png")) << "no frame came to take the screenshot";
    // Idle again after that frame.
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(::kill(game.Pid(), SIGTERM), 0);
    const auto exit = game.Wait(EXIT_TIMEOUT);
    ASSERT_TRUE(exit.has_value()) << "the idle window slept through the signal";
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(fs::exists(scratch / "data" / "prefs.json")) << "quitting stores the settings";
}

// The lobby's tagline on a first run, with the environment's locale variables as given.
std::string FirstRunTagline(std::optional<std::string> language, std::optional<std::string> lang) {
    testing_support::TempFolder scratch;
    ScopedEnv languageList{"LANGUAGE", std::move(language)};
    ScopedEnv all{"LC_ALL", std::nullopt};
    ScopedEnv messages{"LC_MESSAGES", std::nullopt};
    ScopedEnv locale{"LANG", std::move(lang)};
    GameProcess game(
        {"--headless", "--driver", "--size", "270x480", "--data-dir", (scratch / "data").string()},
        scratch / "game.log");
    game.Command("frames 60", EXIT_TIMEOUT);
    const auto tagline = game.Command("find Canvas/Screens/Main/Tagline", EXIT_TIMEOUT);
    game.Command("quit", EXIT_TIMEOUT);
    game.Wait(EXIT_TIMEOUT);
    if (!tagline || !(*tagline)["text"].is_string())
        return "(no tagline)";
    return (*tagline)["text"];
}

TEST(DesktopLaunch, AFirstRunSpeaksTheFirstOfTheUsersLanguagesThatTheGameKnows) {
    const std::string english = "Picture logic puzzles";
    const std::string korean = "그림 로직 퍼즐";
    const struct {
        const char* language;
        const char* lang;
        const std::string& tagline;
    } cases[] = {
        // LANGUAGE names the desktop's languages in order; the locale comes after them.
        {"ko", "C.UTF-8", korean},         {"fr:ko:en", "en_US.UTF-8", korean},
        {"en:ko", "ko_KR.UTF-8", english}, {nullptr, "ko_KR.UTF-8", korean},
        {"fr", "de_DE.UTF-8", english},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + (c.language ? c.language : "(unset)") +
                     " LANG=" + c.lang);
        EXPECT_EQ(FirstRunTagline(
                      c.language ? std::optional<std::string>(c.language) : std::nullopt, c.lang),
                  c.tagline);
    }
}

}  // namespace
}  // namespace Quillfen::Palomir
