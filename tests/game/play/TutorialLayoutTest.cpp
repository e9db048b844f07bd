// The tutorial's panel as a player meets it: it leaves the board and every button of the pad
// free on every page (the pages ask for O and X), and every page's text fits its box under the
// title at one font size, in English and Korean, on the reference screen, a phone's 540 x 960
// and a small phone's 360 x 640; a clue written in a text ("3 1") never breaks across lines.
// Closed early, it leaves the board as large as any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include "engine/Fonts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/play/HowToPopup.h"
#include "nonogram/CrossController.h"
#include "nonogram/GridGenerator.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/controls/InputController.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {
namespace {

using Language = Localization::LocalizationMgr::Language;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class TutorialLayout : public PlayFlowFixture,
                       public ::testing::WithParamInterface<std::tuple<Language, int>> {
protected:
    TutorialLayout() {
        const auto [language, width] = GetParam();
        Localization::LocalizationMgr::Instance()->ChangeLanguage(language);
        size = {width, width * 16 / 9};
        Restart();
        PlayTutorial();
        // The panel opens with its animation.
        Settle();
    }
    template <typename Check>
    void OnEveryPage(Check check) {
        ASSERT_TRUE(Showing("HowTo"));
        for (int page = 0; page < Tumblewick::HowToPopup::PAGE_COUNT; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            ASSERT_TRUE(Showing("HowTo/Panel/Page" + std::to_string(page)));
            check(page);
            Tap("HowTo/Panel/NextButton");
        }
        EXPECT_FALSE(Showing("HowTo"));
    }
};

TEST_P(TutorialLayout, ThePanelLeavesTheBoardAndEveryPadButtonFree) {
    const char* pad[] = {"O",
                         "X",
                         "Left",
                         "Right",
                         "Up",
                         "Down",
                         "HintPanel/HintButton",
                         "UndoPanel/Undo",
                         "UndoPanel/Redo"};
    OnEveryPage([&](int) {
        const engine::Rect panel = Find("HowTo/Panel")->transform().WorldRect();
        const engine::Rect board = Game()->inputController->inputField->WorldRect();
        EXPECT_FALSE(Overlap(panel, board)) << "the panel covers the board";
        for (const char* name : pad) {
            engine::GameObject* button = Find(std::string("Play/PadButtons/") + name);
            ASSERT_NE(button, nullptr) << name;
            const engine::Rect rect = button->transform().WorldRect();
            EXPECT_FALSE(Overlap(panel, rect)) << "the panel covers " << name;
            engine::GameObject* hit = host->engine().eventSystem().RaycastTop(rect.center());
            EXPECT_TRUE(hit != nullptr && (hit == button || hit->IsChildOf(button)))
                << name << " is covered by " << (hit != nullptr ? hit->name : "nothing");
        }
    });
}

TEST_P(TutorialLayout, EveryPageFitsUnderTheTitleAtOneSize) {
    float size = 0;
    OnEveryPage([&](int page) {
        const std::string path = "HowTo/Panel/Page" + std::to_string(page) + "/Info";
        const auto* info = Find(path)->GetComponent<engine::Text>();
        ASSERT_FALSE(info->text.empty());
        const float drawn = info->DrawnFontSize();
        if (page == 0)
            size = drawn;
        EXPECT_EQ(drawn, size) << "every page at the first page's size";

        const engine::Rect box = info->transform().WorldRect();
        const float scale = info->transform().lossyScale().y;
        const engine::Vector2 need =
            engine::Fonts::Measure(info->text, info->Style(drawn * scale), box.width);
        EXPECT_LE(need.x, box.width + 0.5f);
        EXPECT_LE(need.y, box.height + 0.5f) << "the text runs out of its box";
        const engine::Rect title = Find("HowTo/Panel/Title")->transform().WorldRect();
        const engine::Rect buttons = Find("HowTo/Panel/NextButton")->transform().WorldRect();
        EXPECT_GE(title.yMin(), box.yMax()) << "the text runs into the title";
        EXPECT_LE(buttons.yMax(), box.yMin()) << "the text runs into the buttons";
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayout,
                         ::testing::Combine(::testing::Values(Language::English, Language::Korean),
                                            ::testing::Values(576, 540, 360)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Language::Korean
                                                    ? "Korean"
                                                    : "English") +
                                    std::to_string(std::get<1>(info.param));
                         });

class TutorialTexts : public PlayFlowFixture {};

// The layout wraps at spaces, so the numbers of a clue are joined by one that never breaks.
TEST_F(TutorialTexts, AClueInTheTextsIsNeverBrokenAcrossLines) {
    auto* texts = Localization::LocalizationMgr::Instance();
    for (Language language : {Language::English, Language::Korean}) {
        texts->ChangeLanguage(language);
        for (int page = 1; page <= Tumblewick::HowToPopup::PAGE_COUNT; ++page) {
            const std::string text = texts->GetString("HowTo" + std::to_string(page));
            SCOPED_TRACE(text);
            for (size_t i = 1; i + 1 < text.size(); ++i) {
                EXPECT_FALSE(text[i] == ' ' &&
                             std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(text[i + 1])))
                    << "a breaking space between two numbers of a clue";
            }
        }
    }
}

// Closed before the puzzle is solved, the tutorial gives its panel's room back to the board, which
// is then as large as any 5 x 5 board, and plays as one: a drag marks the cells under the finger
// and the grid and the crosses are drawn at the new cell size.
class TutorialClosed : public PlayFlowFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(TutorialClosed, GivesTheBoardThePanelsRoomBack) {
    const std::string& first = NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys[0];
    PlayStage(first);
    const engine::Rect normal = Game()->inputController->inputField->WorldRect();

    PlayTutorial();
    Settle();
    const float tutorialSide = Game()->inputController->inputField->WorldRect().width;
    ASSERT_LT(tutorialSide, normal.width) << "the panel takes room from the board";
    if (GetParam() == "back key") {
        BackKey();
    } else {
        for (int page = 0; page < Tumblewick::HowToPopup::PAGE_COUNT; ++page)
            Tap("HowTo/Panel/NextButton");
    }
    Frames();
    ASSERT_FALSE(Showing("HowTo"));

    const engine::Rect board = Game()->inputController->inputField->WorldRect();
    EXPECT_FLOAT_EQ(board.width, normal.width);
    EXPECT_FLOAT_EQ(board.height, normal.height);
    const engine::Rect card = Find("Play/BoardCard")->transform().WorldRect();
    EXPECT_TRUE(card.xMin() <= board.xMin() && card.xMax() >= board.xMax() &&
                card.yMin() <= board.yMin() && card.yMax() >= board.yMax())
        << "the card follows the board";
    const float cell = board.width / 5;
    EXPECT_FLOAT_EQ(Game()->cellSize, Game()->inputController->inputField->rect().width / 5);

    // The top row of the tutorial's picture is .###. : a drag over it fills exactly those cells
    // (auto-cross may cross the other two).
    Drag({1, 4}, {3, 4});
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(Game()->logicChecker->GetCellStates()[4][x] == Nonogram::CellState::Color,
                  x >= 1 && x <= 3)
            << "cell " << x;
    }
    Tap("Play/PadButtons/X");
    Drag({0, 0}, {0, 0});
    const auto& crosses = Game()->crossController->dictionaryOfActiveCross;
    ASSERT_EQ(crosses.count({0, 0}), 1u);
    const engine::Rect cross = crosses.at({0, 0})->transform().WorldRect();
    EXPECT_NEAR(cross.width, cell, 0.5f);
    EXPECT_NEAR(cross.x, board.x, 0.5f);
    EXPECT_NEAR(cross.y, board.y, 0.5f);
    // The grid's last vertical line lies at the board's right edge.
    float right = 0;
    for (engine::Image* line : Game()->gridGenerator->lines)
        right = std::max(right, line->transform().WorldRect().xMax());
    for (engine::Image* line : Game()->gridGenerator->edgeLines)
        right = std::max(right, line->transform().WorldRect().xMax());
    EXPECT_NEAR(right, board.xMax(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorialClosed, ::testing::Values("back key", "done"),
                         [](const auto& info) {
                             return info.param == "done" ? std::string("Done")
                                                         : std::string("BackKey");
                         });

}  // namespace
}  // namespace Quillfen::Palomir::play_test
