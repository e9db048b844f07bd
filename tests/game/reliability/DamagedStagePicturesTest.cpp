// The real game on a copy of its assets in which stages of the first floor are damaged in every
// way a picture can be, or are listed under a key that names no picture. A damaged stage used to
// throw out of the frame that built its puzzle ("NonogramMap: 0 pixels cannot make a stage of 5
// x 5 cells"), which ends a windowed game; now each is shown as unavailable in the list, cannot
// be opened, is passed over by Next, and is told about in one warning, while the rest plays. A
// tutorial picture of the wrong size plays an empty board instead of throwing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "game/catalogue/NormalNonogramController.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PngSamples.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::GameProcess;

// Generous: the sanitizer build on a loaded machine.
constexpr auto ANSWER_TIMEOUT = 120s;
constexpr const char* STAGES = "Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton";

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A picture of a stage made unusable.
using Spoil = std::function<void(const fs::path& picture)>;

void Truncate(const fs::path& picture) {
    const auto bytes = ReadBytes(picture);
    WriteBytes(picture, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
}

struct Damage {
    const char* what;
    // The stage's own key is kept, and this is done to its solution or colour picture ...
    Spoil spoil;
    bool colour = false;
    // ... or the stage is listed under this key instead, and its warning names this.
    std::string key;
    std::string warning;
};

TEST(DamagedStagePictures, AreShownAsUnavailableWithOneWarningEachAndTheRestPlays) {
    testing_support::TempFolder scratch;
    const fs::path assets = scratch / "assets";
    fs::copy(engine::AssetStore::Root(), assets, fs::copy_options::recursive);
    nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(assets / "catalogue.json"));
    nlohmann::json& floor = catalogue["normalFloors"][0]["stageInfosUniqueKeys"];
    // Any 10 x 10 picture, for one of the wrong size.
    const std::string tenKey = catalogue["normalFloors"][1]["stageInfosUniqueKeys"][0];
    const fs::path tenByTen =
        assets / (NormalNonogramController::GetStageImageResourcePath(tenKey, false) + ".png");

    // Stages 1 to 9 of the first floor, in its order; stage 0 stays whole, to be played.
    const Damage damages[] = {
        {"a truncated solution picture", Truncate, false, "", ""},
        {"garbage for a solution picture",
         [](const fs::path& picture) { WriteBytes(picture, std::vector<uint8_t>(300, 'x')); },
         false, "", ""},
        {"a solution picture of another size",
         [&](const fs::path& picture) {
             fs::copy_file(tenByTen, picture, fs::copy_options::overwrite_existing);
         },
         false, "", ""},
        {"a solution picture claiming 8192 x 8192 pixels",
         [](const fs::path& picture) {
             WriteBytes(picture, testing_support::Claiming(8192, 8192, 8, 6));
         },
         false, "", ""},
        {"a folder in the place of the solution picture",
         [](const fs::path& picture) {
             fs::remove(picture);
             fs::create_directory(picture);
         },
         false, "", ""},
        {"a truncated colour picture", Truncate, true, "", ""},
        {"a key naming no picture", {}, false, "5_nosuch", "NormalMap/5/nosuchb"},
        {"a key whose size is no size", {}, false, "7_sun", "\"7_sun\""},
        {"a key of nothing", {}, false, "_", "\"_\""},
    };
    std::vector<std::string> keys;          // as listed, by damage
    std::vector<std::string> warningNames;  // what each one warning names
    for (size_t i = 0; i < std::size(damages); ++i) {
        const Damage& damage = damages[i];
        nlohmann::json& listed = floor[i + 1];
        if (damage.spoil) {
            const std::string picture = NormalNonogramController::GetStageImageResourcePath(
                listed.get<std::string>(), damage.colour);
            damage.spoil(assets / (picture + ".png"));
            warningNames.push_back(picture);
        } else {
            listed = damage.key;
            warningNames.push_back(damage.warning);
        }
        keys.push_back(listed);
    }
    const std::string firstWhole = floor[std::size(damages) + 1];
    const std::string played = floor[0];
    std::ofstream(assets / "catalogue.json", std::ios::trunc) << catalogue.dump();
    fs::copy_file(tenByTen, assets / "HowTo" / "howTo.png", fs::copy_options::overwrite_existing);

    // A damaged stage solved in an earlier version is unavailable too, not a picture to reopen.
    const fs::path data = scratch / "data";
    fs::create_directories(data);
    std::ofstream(data / "complete.json") << nlohmann::json::array({keys[0]}).dump();

    const fs::path logFile = scratch / "game.log";
    {
        testing_support::ScopedEnv assetsFolder("PALOMIR_ASSETS", assets.string());
        GameProcess game({"--headless", "--driver", "--dev-keys", "--size", "270x480", "--data-dir",
                          data.string()},
                         logFile);
        const auto command = [&](const std::string& line) {
            auto answer = game.Command(line, ANSWER_TIMEOUT);
            EXPECT_TRUE(answer.has_value()) << "no answer to " << line;
            if (!answer)
                return nlohmann::json();
            EXPECT_EQ((*answer)["ok"], true) << line << ": " << answer->dump();
            return *answer;
        };

        {
            SCOPED_TRACE("the tutorial, whose picture is 10 x 10");
            command("frames 50");
            command("tap Canvas/Screens/MenuButtons/HelpButton");
            command("frames 60");
            EXPECT_EQ(command("find Canvas/Popups/HowTo/Panel")["active"], true);
            command("tap Canvas/Popups/HowTo/Panel/SkipButton");
            command("frames 60");
        }
        command("tap Canvas/Screens/Main/NormalLogicHallButton");
        command("frames 40");
        command("tap Canvas/Screens/NormalLogicHall/1HallButton");
        command("frames 40");
        for (size_t i = 0; i < std::size(damages); ++i) {
            SCOPED_TRACE(damages[i].what);
            const std::string button = STAGES + std::to_string(i + 1);
            EXPECT_EQ(command("find " + button)["interactable"], false);
            EXPECT_EQ(command("find " + button + "/Label")["text"], "Unavailable");
            EXPECT_EQ(command("find " + button + "/Picture")["active"], false);
        }
        EXPECT_EQ(command("find " + std::string(STAGES) + "0")["interactable"], true);
        EXPECT_EQ(command("find " + std::string(STAGES) + "10/Label")["text"], "5x5");
        EXPECT_EQ(command("find " + std::string(STAGES) + "10")["interactable"], true);

        {
            SCOPED_TRACE("pressing an unavailable stage");
            command("tap " + std::string(STAGES) + "1");
            command("frames 60");
            EXPECT_EQ(command("find Canvas/Screens/NormalStageSelect")["active"], true);
        }
        {
            SCOPED_TRACE("a whole stage plays, and Next passes over the damaged ones");
            command("tap " + std::string(STAGES) + "0");
            command("frames 60");
            command("key A");
            command("frames 100");
            EXPECT_EQ(command("find Canvas/Screens/Complete/NextButton")["active"], true);
            command("tap Canvas/Screens/Complete/NextButton");
            command("frames 60");
            command("key A");
            command("frames 100");
        }
        command("quit");
        auto exit = game.Wait(ANSWER_TIMEOUT);
        ASSERT_TRUE(exit.has_value());
        EXPECT_FALSE(exit->signalled);
        EXPECT_EQ(exit->code, 0);
    }

    const auto completed = nlohmann::json::parse(std::ifstream(data / "complete.json"));
    EXPECT_EQ(completed, (nlohmann::json{keys[0], played, firstWhole}));

    const auto lines = LinesOf(logFile);
    std::vector<std::string> warnings;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("[error]")) << line;
        if (line.starts_with("[warning]"))
            warnings.push_back(line);
    }
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(damages[i].what);
        int count = 0;
        for (const std::string& line : warnings)
            count += line.find(warningNames[i]) != std::string::npos;
        EXPECT_EQ(count, 1);
    }
    int tutorial = 0;
    for (const std::string& line : warnings)
        tutorial += line.find("tutorial") != std::string::npos;
    EXPECT_EQ(tutorial, 1);
    EXPECT_EQ(warnings.size(), std::size(damages) + 1) << testing::PrintToString(warnings);
}

}  // namespace
}  // namespace Quillfen::Palomir
