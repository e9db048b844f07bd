// The built game started as a desktop user starts it, from a shell: what it says and how it ends
// when something it needs is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace Quillfen::Palomir
