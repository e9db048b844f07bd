// The tutorial's panel as a player meets it: it leaves the board and every button of the pad
// free on every page (the pages ask for O and X), and every page's text fits its box under the
// title at one font size, in English and Korean, on the reference screen, a phone's 540 x 960
// and a small phone's 360 x 640; a clue written in a text ("3 1") never breaks across lines.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "engine/Fonts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/play/HowToPopup.h"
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

}  // namespace
}  // namespace Quillfen::Palomir::play_test
