// The real game with a frame that throws: the puzzle scene opened directly, with no stage
// catalogue to play from. The exception used to end the run with status 1; now it is logged as
// an error once and the run goes on to its end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FaultyFrame, IsLoggedAndTheRunGoesOn) {
    testing_support::TempFolder scratch;
    const fs::path shot = scratch / "shot.png";
    const fs::path logFile = scratch / "game.log";
    testing_support::GameProcess game(
        {"--headless", "--scene", "Play", "--size", "270x480", "--screenshot", shot.string(), "0.5",
         "--data-dir", (scratch / "data").string()},
        logFile);
    auto exit = game.Wait(120s);
    ASSERT_TRUE(exit.has_value());
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(fs::is_regular_file(shot)) << "the run stopped before its screenshot";
    int errors = 0;
    for (const std::string& line : testing_support::LogLines(logFile)) {
        if (line.starts_with("[error]")) {
            ++errors;
            EXPECT_TRUE(line.starts_with("[error] A frame failed: ")) << line;
        }
    }
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace Quillfen::Palomir
