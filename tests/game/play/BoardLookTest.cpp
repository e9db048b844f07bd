// How the board reads on screen, measured on the pixels of the real play scene.
#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/ui/Theme.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/InputController.h"
#include "tests/game/play/PlayFlowFixture.h"
#include "tests/support/Contrast.h"

namespace Quillfen::Palomir::play_test {
namespace {

using testing_support::ContrastRatio;

class BoardLook : public PlayFlowFixture {};

// The heavy line between the fifth and sixth columns, beside an empty cell of the top row, on a
// fresh 10 x 10 board: it must be one colour in both modes and stand out of the empty cell
// beside it as a graphic must (3:1).
TEST_F(BoardLook, TheFiveCellGuidesAreOneColourThatStandsOutInBothModes) {
    Nonogram::NonogramSetting::AutoCross = false;
    PlayStage(NonogramMgr::Instance()->secondFloorStageInfo.stageInfosUniqueKeys.front());
    Nonogram::GameController* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->width, 10);

    engine::Color guide[2];
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        DarkMode::SetUseDarkMode(dark);
        Frames(2);
        const engine::Rect field = game->inputController->inputField->WorldRect();
        const float cell = field.width / 10;
        const auto shot = host->Screenshot();
        const int y = static_cast<int>(field.yMax() - cell / 2);
        const engine::Color empty = shot->GetPixel(static_cast<int>(field.x + 5.5f * cell), y);
        // The line is two units wide around its place; take the pixel that differs most.
        const int x = static_cast<int>(field.x + 5 * cell);
        double best = 0;
        for (int dx = -2; dx <= 1; ++dx) {
            const engine::Color c = shot->GetPixel(x + dx, y);
            if (ContrastRatio(c, empty) > best) {
                best = ContrastRatio(c, empty);
                guide[dark] = c;
            }
        }
        EXPECT_GE(best, 3.0);
    }
    for (float engine::Color::*channel : {&engine::Color::r, &engine::Color::g, &engine::Color::b})
        EXPECT_NEAR(guide[0].*channel, guide[1].*channel, 1.5f / 255);
}

// The mark buttons tell which mark a drag will apply: the chosen one wears the primary face and
// icon colours, the other the secondary ones, in both modes, whichever button chose it.
TEST_F(BoardLook, TheChosenMarkButtonWearsThePrimaryFace) {
    PlayStage(NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front());
    auto faceOf = [&](const std::string& button) {
        return Find("Play/PadButtons/" + button)->GetComponent<engine::Image>()->color;
    };
    auto iconOf = [&](const std::string& button) {
        return Find("Play/PadButtons/" + button + "/Icon")->GetComponent<engine::Image>()->color;
    };
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        DarkMode::SetUseDarkMode(dark);
        for (const char* chosen : {"X", "O"}) {
            SCOPED_TRACE(chosen);
            Tap(std::string("Play/PadButtons/") + chosen);
            Frames(2);
            const std::string other = std::string(chosen) == "X" ? "O" : "X";
            EXPECT_EQ(Game()->CurrentMarkType,
                      std::string(chosen) == "X" ? Nonogram::MarkType::X : Nonogram::MarkType::O);
            EXPECT_EQ(faceOf(chosen), Theme::PRIMARY.For(dark));
            EXPECT_EQ(iconOf(chosen), Theme::ON_PRIMARY.For(dark));
            EXPECT_EQ(faceOf(other), Theme::SECONDARY.For(dark));
            EXPECT_EQ(iconOf(other), Theme::ON_SECONDARY.For(dark));
        }
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::play_test
