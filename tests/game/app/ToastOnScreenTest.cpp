// A notice the game asks for reaches the player: the built game, steered through its driver as
// an outside program would, shows the toast of the exit popup's review button for the whole of
// its duration, and only then lets it go. "On screen" is checked twice: the driver finds the
// toast's panel active and drawn with the text, and the screenshot shows a dark panel with a
// line of light text across it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Texture.h"
#include "engine/device/Toast.h"
#include "tests/support/Contrast.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing_support::GameProcess;

constexpr auto ANSWER_TIMEOUT = 120s;
constexpr const char* REVIEW_THANKS = "Thank you! Reviews are written in your phone's app store.";

struct InkCount {
    int inkPixels = 0;
    int left = 0, right = 0;  // the columns the ink reaches, screen pixels
    double panelLuminance = 0;
};

// Light pixels over the dark panel inside `rect` ([x, y, width, height] from the top left).
InkCount CountInk(const engine::Texture& shot, const json& rect) {
    const int x0 = static_cast<int>(rect[0].get<double>());
    const int y0 = static_cast<int>(rect[1].get<double>());
    const int x1 = x0 + static_cast<int>(rect[2].get<double>());
    const int y1 = y0 + static_cast<int>(rect[3].get<double>());
    const auto at = [&](int x, int top) { return shot.GetPixel(x, shot.Height() - 1 - top); };
    InkCount count;
    count.left = x1;
    count.right = x0;
    // Inside the padding on the left, half way down: the panel alone.
    count.panelLuminance = testing_support::RelativeLuminance(at(x0 + 6, (y0 + y1) / 2));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (testing_support::RelativeLuminance(at(x, y)) < 0.5)
                continue;
            ++count.inkPixels;
            count.left = std::min(count.left, x);
            count.right = std::max(count.right, x);
        }
    }
    return count;
}

TEST(ToastOnScreen, TheReviewThanksStaysOnScreenForItsWholeDurationAndThenGoes) {
    testing_support::ScopedEnv language("LC_ALL", "en_US.UTF-8");
    testing_support::TempFolder folder;
    GameProcess game({"--headless", "--driver", "--data-dir", (folder / "data").string()},
                     folder / "game.log");
    const auto command = [&](const std::string& line) {
        std::optional<json> answer = game.Command(line, ANSWER_TIMEOUT);
        EXPECT_TRUE(answer.has_value()) << "no answer to " << line;
        if (!answer.has_value())
            return json{{"ok", false}};
        EXPECT_TRUE(answer->value("ok", false)) << line << ": " << answer->dump();
        return *answer;
    };

    command("wait 1");
    // The back key on the lobby asks whether to leave, with the review button.
    command("key Escape");
    command("wait 1");
    command("tap Canvas/Popups/Exit/Panel/ReviewButton");
    // The tap lands in the next frame, where the toast starts its fade in from nothing.
    command("frames 2");
    EXPECT_EQ(command("find Toast/Panel")["active"], true) << "fading in";

    const double duration = engine::Toast::DurationOf(engine::ToastLength::Long);
    int checkedShots = 0;
    for (double t = 0.25; t < duration - 0.1; t += 0.25) {
        SCOPED_TRACE("at " + std::to_string(t) + " s");
        command("wait 0.25");
        const json toast = command("find Toast/Panel");
        ASSERT_EQ(toast["active"], true);
        EXPECT_EQ(toast["text"], REVIEW_THANKS);
        EXPECT_GT(toast["alpha"].get<double>(), 0);
        const json& rect = toast["rect"];
        ASSERT_TRUE(rect.is_array() && rect.size() == 4);
        EXPECT_GT(rect[2].get<double>(), 100);
        EXPECT_GT(rect[3].get<double>(), 20);
        // While it fades out the text is grey on grey; the whole picture is checked before.
        if (toast["alpha"].get<double>() < 0.85)
            continue;
        const auto file = folder / ("toast-" + std::to_string(checkedShots++) + ".png");
        command("shot " + file.string());
        const auto bytes = engine::Files::ReadAllBytes(file);
        ASSERT_TRUE(bytes.has_value());
        const auto shot = engine::Png::Decode(*bytes);
        ASSERT_NE(shot, nullptr);
        const InkCount ink = CountInk(*shot, rect);
        const double area = rect[2].get<double>() * rect[3].get<double>();
        EXPECT_LT(ink.panelLuminance, 0.1) << "a dark panel";
        EXPECT_GT(ink.inkPixels, area * 0.03) << "light text on it";
        EXPECT_GT(ink.right - ink.left, rect[2].get<double>() * 0.6) << "across the panel";
    }
    EXPECT_GE(checkedShots, 10);

    command("wait 0.5");
    EXPECT_EQ(command("find Toast/Panel")["active"], false) << "gone after its duration";
    command("quit");
    EXPECT_TRUE(game.Wait(60s).has_value());
}

}  // namespace
}  // namespace Quillfen::Palomir
