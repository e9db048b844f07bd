// Every clue of every puzzle that ships can be read on a phone: at 540 x 960 each clue's digits
// are drawn at least 12 pixels tall, the clues of a column stay apart from their neighbours', and
// the clue bands and the board lie whole on the screen above the pad. It plays over whatever the
// catalogue holds (normal stages, every tile of every masterpiece that is played, the tutorial),
// so it keeps holding as stages are added. The digits' height is measured on the faces the game
// draws with, once for each pixel size met.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Fonts.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/scenes/SceneNames.h"
#include "game/selection/BigStagePage.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/controls/InputController.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {
namespace {

constexpr int MIN_DIGIT_PIXELS = 12;

class ClueSize : public PlayFlowFixture {
protected:
    ClueSize() {
        size = {540, 960};
        Restart();
    }

    // Rows of "0123456789" with at least half coverage, at a drawn size in pixels.
    int DigitHeight(int pixels) {
        if (auto it = digitHeights.find(pixels); it != digitHeights.end())
            return it->second;
        engine::TextStyle style;
        style.fontSize = static_cast<float>(pixels);
        auto surface = host->fonts().Render("0123456789", style, 0);
        int top = -1, bottom = -1;
        for (int y = 0; surface && y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                uint8_t r, g, b, a;
                SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
                if (a >= 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
        return digitHeights[pixels] = top < 0 ? 0 : bottom - top + 1;
    }

    struct Smallest {
        int pixels = 1 << 20;
        std::string where;
    };

    // Checks the clues of the puzzle on screen and keeps the smallest digits seen.
    void CheckClues(const std::string& name, Smallest& smallest) {
        SCOPED_TRACE(name);
        // The labels take their final size when they start, in the frame after the set-up.
        Frames();
        Nonogram::GameController* game = Game();
        ASSERT_NE(game, nullptr);
        const engine::Rect board = game->inputController->inputField->WorldRect();
        const engine::Vector2Int screen = host->Size();
        EXPECT_GE(board.y, Find("Play/PadButtons")->transform().WorldRect().yMax())
            << "the board reaches into the pad";
        const Nonogram::LogicGroupController& lines = *game->logicGroupController;
        for (const auto* views : {&lines.verticalviewController, &lines.horizontalviewController}) {
            for (const Nonogram::LogicGroupViewControll* view : *views) {
                const engine::Rect line = view->transform().WorldRect();
                for (const Nonogram::LogicText* label : view->logicTexts) {
                    const engine::Rect at = label->transform().WorldRect();
                    const int pixels = static_cast<int>(
                        std::lround(label->DrawnFontSize() * label->transform().lossyScale().y));
                    const int digits = DigitHeight(pixels);
                    if (digits < smallest.pixels)
                        smallest = {digits, name + " clue " + label->text};
                    EXPECT_GE(digits, MIN_DIGIT_PIXELS) << "clue " << label->text;
                    EXPECT_GE(at.xMin(), 0) << "clue " << label->text << " off the screen";
                    EXPECT_LE(at.yMax(), static_cast<float>(screen.y))
                        << "clue " << label->text << " off the screen";
                    if (!view->isHorizontal) {
                        engine::TextStyle style = label->Style(static_cast<float>(pixels));
                        const float drawn = engine::Fonts::Measure(label->text, style).x;
                        EXPECT_LT(drawn, line.width)
                            << "clue " << label->text << " runs into the next column";
                    }
                }
            }
        }
    }

    void Play(Nonogram::StageInfo stage, bool tile, bool tutorial) {
        NonogramMgr* catalogue = NonogramMgr::Instance();
        catalogue->playBigMap = tile;
        catalogue->playHowTo = tutorial;
        catalogue->SetActiveStageInfo(std::move(stage));
        host->engine().LoadScene(SceneNames::PLAY);
        Frames(2);
    }

    std::map<int, int> digitHeights;
};

TEST_F(ClueSize, EveryClueOfTheCatalogueIsAtLeastTwelvePixelsTallAt540x960) {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    Smallest smallest;
    int puzzles = 0;
    for (const FloorStageInfo* floor :
         {&catalogue->firstFloorStageInfo, &catalogue->secondFloorStageInfo,
          &catalogue->thirdFloorStageInfo, &catalogue->fourthFloorStageInfo}) {
        catalogue->SetFloorStageInfo(floor);
        for (const std::string& uniqueKey : floor->stageInfosUniqueKeys) {
            int side = 0;
            const std::string key =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, side);
            Play(Nonogram::StageInfo(key, side, side,
                                     static_cast<Nonogram::StageInfo::SizeType>(side)),
                 false, false);
            CheckClues(uniqueKey, smallest);
            ++puzzles;
        }
    }
    for (BigStageFloor& floor : catalogue->bigNonogramController->bigStageFloors) {
        for (Nonogram::BigStageInfo& masterpiece : floor.bigStageInfos) {
            catalogue->SetActiveBigStageInfo(&masterpiece);
            for (const auto& row : masterpiece.stageInfos) {
                for (const Nonogram::StageInfo& tile : row) {
                    if (!BigStagePage::ValidMapCheck(masterpiece, tile))
                        continue;
                    Play(tile, true, false);
                    CheckClues(tile.uniqueKey, smallest);
                    ++puzzles;
                }
            }
        }
    }
    PlayTutorial();
    CheckClues("the tutorial", smallest);
    ++puzzles;

    std::cout << "[ clues    ] " << puzzles << " puzzles; the smallest digits are "
              << smallest.pixels << " px tall (" << smallest.where << ")\n";
    EXPECT_GE(smallest.pixels, MIN_DIGIT_PIXELS);
}

}  // namespace
}  // namespace Quillfen::Palomir::play_test
