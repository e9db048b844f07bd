// The keys list on the real "Main" scene: opened from the options row through the event system,
// stacked over the options (the back key and its close button return to them), showing every
// key as PlayKeyboard binds it with its text in English and Korean, and fitting the screen at
// the reference size and at 540 x 960.
#include "game/options/KeysPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Fonts.h"
#include "engine/ads/AdsView.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/play/PlayKeys.h"
#include "tests/game/options/OptionsFixture.h"

namespace Quillfen::Palomir::options_test {
namespace {

using engine::GameObject;
using Localization::LocalizationMgr;
using Language = LocalizationMgr::Language;

// The paths end in a slash so that a child's name can be appended directly.
constexpr const char* OPTION = "Popups/Option/Panel/";
constexpr const char* KEYS = "Popups/Keys/Panel/";
constexpr const char* LIST = "Popups/Keys/Panel/List/";

// What a line shows, in order: the names on its caps, an arrow cap by the key it stands for, and
// the "+" and "/" between them.
bool HasIcon(GameObject* cap) {
    for (size_t i = 0; i < cap->childCount(); ++i) {
        if (cap->GetChild(i)->name == "Icon")
            return true;
    }
    return false;
}

// Walks depth first in child order, which gives the reading order of the line. A child with a Text
// adds its words and one with an icon adds its own name, such as LeftArrow; neither is searched
// further. Other children are only containers and are descended into.
void Collect(GameObject* object, std::vector<std::string>& shown) {
    for (size_t i = 0; i < object->childCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (auto* text = child->GetComponent<engine::Text>())
            shown.push_back(text->text);
        else if (HasIcon(child))
            shown.push_back(child->name);
        else
            Collect(child, shown);
    }
}

// Joins the items with single spaces. The Redo line collects Ctrl, +, Y, Ctrl, +, Shift, +, Z and
// becomes "Ctrl + Y Ctrl + Shift + Z", so nothing but a space parts its two combinations.
std::string Shown(GameObject* keys) {
    std::vector<std::string> shown;
    Collect(keys, shown);
    std::string joined;
    for (const std::string& item : shown)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

// An empty keys field means that the caps carry words which change with the language; the language
// test checks those through their own paths and skips the comparison of keys.
struct LineCase {
    const char* line;
    const char* keys;
    const char* english;
    const char* korean;
};

// Every line as the player reads it. The pads list the pad's order: left, right, down, up.
const std::vector<LineCase>& Lines() {
    // The entries follow the rows from top to bottom. The fitting test relies on this order when
    // it expects each row to lie below the one before it.
    static const std::vector<LineCase> lines = {
        {"Move", "LeftArrow RightArrow DownArrow UpArrow A D S W H L J K", "Move the cursor",
         "커서 이동"},
        {"Fill", "Z", "Fill", "칠하기"},
        {"Cross", "X", "Cross", "X 표시"},
        {"Undo", "Ctrl + Z", "Undo", "되돌리기"},
        {"Redo", "Ctrl + Y Ctrl + Shift + Z", "Redo", "다시 실행"},
        {"Hint", "Shift + H", "Hint", "힌트"},
        {"Back", "Esc", "Pause or close", "일시 정지, 창 닫기"},
        {"FullScreen", "F11", "Full screen", "전체 화면"},
        {"Language", "1 / 2", "English / 한국어", "English / 한국어"},
        {"Focus", "Tab / LeftArrow RightArrow DownArrow UpArrow", "Move between buttons",
         "버튼 사이 이동"},
        {"Press", "Enter / Space", "Press the button", "버튼 누르기"},
        {"Quit", "Ctrl + Q", "Quit", "게임 종료"},
        {"OtherMark", "", "Use the other mark", "다른 표시로 칠하기"},
        {"Clear", "", "Erase on the way", "지나는 칸의 표시 지우기"},
    };
    return lines;
}

class KeysPopupTest : public OptionsFixture {
protected:
    // Until the list has grown to its full size.
    void OpenKeys() {
        Open("Option");
        // The list is reached through the options row, so two popups are open afterwards and a
        // test has to go back twice to leave both.
        Tap(std::string(OPTION) + "KeysButton");
        host->Wait(1);
    }
    // Frames run between down and up so that the game can see the key held, and again after the
    // release, so the same key can be pressed anew by the next call.
    void Press(engine::KeyCode key) {
        host->Key(key, true);
        Frames();
        host->Key(key, false);
        Frames();
    }
    std::string TextAt(const std::string& path) const {
        GameObject* object = Find(path);
        // An object that is not found becomes a text naming its path, so a comparison with the
        // wanted words fails readably instead of dereferencing null.
        if (object == nullptr)
            return "<" + path + " not shown>";
        return object->GetComponent<engine::Text>()->text;
    }
    // The current state of the popups' state machine is the popup on top; with none open the
    // result is empty, which differs from the popup IDs compared here.
    std::string OnTop() const {
        Popups::Popup* top = popups->stateMachine.CurrentState();
        return top == nullptr ? "" : top->popupID;
    }
};

TEST_F(KeysPopupTest, TheOptionsRowOpensTheListOverTheOptionsAndTheBackKeyReturnsToThem) {
    Open("Option");
    // Counted after the options are open, so that the difference below comes from the tap on the
    // row alone.
    const int clicks = Clicks();
    Tap(std::string(OPTION) + "KeysButton");
    ASSERT_NE(Find("Popups/Keys"), nullptr);
    EXPECT_EQ(OnTop(), KeysPopup::POPUP_ID);
    EXPECT_NE(Find("Popups/Option"), nullptr) << "the options stay open beneath";
    EXPECT_EQ(Clicks(), clicks + 1);

    // Uses the binding from PlayKeys, so the test follows the game if the key is changed there.
    Press(PlayKeys::BACK.key);
    EXPECT_EQ(Find("Popups/Keys"), nullptr);
    EXPECT_EQ(OnTop(), OptionPopup::POPUP_ID);
    EXPECT_TRUE(results.empty()) << "the options did not close";

    // The list is gone by now, so the same key reaches the options; only this press adds a result.
    Press(PlayKeys::BACK.key);
    EXPECT_EQ(Find("Popups/Option"), nullptr);
    EXPECT_EQ(results, std::vector<std::string>{"null"});
}

TEST_F(KeysPopupTest, TheCloseButtonReturnsToTheOptionsWithAClick) {
    OpenKeys();
    // The row's own click came with OpenKeys and is already in this count, which leaves the close
    // button's click as the difference.
    const int clicks = Clicks();
    Tap(std::string(KEYS) + "CloseButton");
    EXPECT_EQ(Find("Popups/Keys"), nullptr);
    EXPECT_EQ(OnTop(), OptionPopup::POPUP_ID);
    EXPECT_EQ(Clicks(), clicks + 1);
    // And it opens again.
    Tap(std::string(OPTION) + "KeysButton");
    EXPECT_NE(Find("Popups/Keys"), nullptr);
}

TEST_F(KeysPopupTest, EveryLineShowsItsKeysAndItsTextInKoreanAndInEnglish) {
    // The language keys the list names are the ones that switch the language.
    struct LanguageCase {
        engine::KeyCode key;
        Language language;
        bool korean;
        const char* title;
        const char* drag;
        const char* clear;
        const char* close;
    };
    // Korean goes first, so the English round always has another language to switch away from,
    // even where the run began in English.
    const LanguageCase languages[] = {
        {PlayKeys::KOREAN.key, Language::Korean, true, "키보드와 마우스", "오른쪽 버튼 드래그",
         "표시에서 드래그", "닫기"},
        {PlayKeys::ENGLISH.key, Language::English, false, "Keyboard and Mouse", "Right-button drag",
         "Drag from a mark", "Close"},
    };
    for (const LanguageCase& language : languages) {
        SCOPED_TRACE(language.title);
        Press(language.key);
        // If the key did not switch the language, every text below would fail as well, so the test
        // stops here.
        ASSERT_EQ(LocalizationMgr::Instance()->CurrentLanguage(), language.language);
        OpenKeys();
        EXPECT_EQ(TextAt(std::string(OPTION) + "KeysButton/Text/Label"), language.title);
        EXPECT_EQ(TextAt(std::string(KEYS) + "Title"), language.title);
        EXPECT_EQ(TextAt(std::string(KEYS) + "CloseButton/Label"), language.close);
        // The caps of the two drag lines are described in words, so they are looked up by path and
        // compared with the language's own text.
        EXPECT_EQ(TextAt(std::string(LIST) + "OtherMark/Keys/RightDrag/Label"), language.drag);
        EXPECT_EQ(TextAt(std::string(LIST) + "Clear/Keys/ClearDrag/Label"), language.clear);
        EXPECT_NE(TextAt(std::string(KEYS) + "Note"), "");
        for (const LineCase& line : Lines()) {
            SCOPED_TRACE(line.line);
            const std::string path = std::string(LIST) + line.line;
            ASSERT_NE(Find(path), nullptr);
            // Only the lines with fixed key names are compared here; an empty field says nothing
            // about what the line shows.
            if (*line.keys != '\0') {
                EXPECT_EQ(Shown(Find(path + "/Keys")), line.keys);
            }
            EXPECT_EQ(TextAt(path + "/Action"), language.korean ? line.korean : line.english);
        }
        // The first press closes the list and the second the options, so the next round can open
        // both afresh in the other language.
        BackKey();
        BackKey();
    }
}

// Every part of `root`'s tree inside `box`.
void ExpectInside(GameObject* root, const engine::Rect& box) {
    // The walk uses its own stack and holds each descendant against the same box, not against its
    // parent, so a part sticking out is found at any depth. The failures do not stop it, and each
    // names the object. The margin of 0.01 absorbs float rounding.
    std::vector<GameObject*> pending{root};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        const engine::Rect rect = object->transform().WorldRect();
        EXPECT_GE(rect.x, box.x - 0.01f) << object->name;
        EXPECT_LE(rect.x + rect.width, box.x + box.width + 0.01f) << object->name;
        EXPECT_GE(rect.y, box.y - 0.01f) << object->name;
        EXPECT_LE(rect.y + rect.height, box.y + box.height + 0.01f) << object->name;
        for (size_t i = 0; i < object->childCount(); ++i)
            pending.push_back(object->GetChild(i));
    }
}

TEST_F(KeysPopupTest, TheListFitsItsPanelAboveTheBannerInBothLanguagesAndSizes) {
    struct SizeCase {
        int width, height;
    };
    // Both sizes have the shape 9:16 and 540 / 576 = 960 / 1024 = 0.9375, so the second tests a
    // smaller screen and not a different shape.
    for (const SizeCase size : {SizeCase{576, 1024}, SizeCase{540, 960}}) {
        host->Resize(size.width, size.height);
        Frames(2);
        for (engine::KeyCode language : {PlayKeys::ENGLISH.key, PlayKeys::KOREAN.key}) {
            SCOPED_TRACE(std::to_string(size.width) +
                         (language == PlayKeys::KOREAN.key ? " Korean" : " English"));
            Press(language);
            OpenKeys();
            // The banner's height is given in units that depend on the screen, so it is converted
            // for the size being tested.
            const float banner =
                engine::AdsView::BANNER_HEIGHT * engine::AdsView::UnitFor(host->Size());
            for (const char* path : {"Popups/Option/Panel", "Popups/Keys/Panel"}) {
                const engine::Rect panel = Find(path)->transform().WorldRect();
                EXPECT_GE(panel.x, 0) << path;
                EXPECT_LE(panel.x + panel.width, size.width) << path;
                // A rectangle's y is its lower edge and grows upwards, so the panel has to begin
                // at or above the banner's top.
                EXPECT_GE(panel.y, banner) << path << " reaches into the banner";
                EXPECT_LE(panel.y + panel.height, size.height) << path;
            }
            const engine::Rect list = Find(std::string(KEYS) + "List")->transform().WorldRect();
            const engine::Rect note = Find(std::string(KEYS) + "Note")->transform().WorldRect();
            const engine::Rect close =
                Find(std::string(KEYS) + "CloseButton")->transform().WorldRect();
            EXPECT_LE(note.y + note.height, list.y) << "the note sits below the list";
            EXPECT_LE(close.y + close.height, note.y) << "the button sits below the note";
            // Holds the lower edge of the previous row, and at first the top of the list. With a
            // top of 800, a row at y 760 and 40 high just fits; the next one must then end at 760
            // or lower.
            float above = list.y + list.height;
            for (const LineCase& line : Lines()) {
                SCOPED_TRACE(line.line);
                const std::string path = std::string(LIST) + line.line;
                const engine::Rect rect = Find(path)->transform().WorldRect();
                EXPECT_LE(rect.y + rect.height, above + 0.01f) << "lines do not overlap";
                EXPECT_GE(rect.y, list.y);
                above = rect.y;

                // Every cap inside the keys' column, clear of the text beside it.
                const engine::Rect keys = Find(path + "/Keys")->transform().WorldRect();
                const engine::Rect action = Find(path + "/Action")->transform().WorldRect();
                // The keys' column must end before the text begins; with the walk below this keeps
                // every cap clear of the text.
                EXPECT_LE(keys.x + keys.width, action.x);
                ExpectInside(Find(path + "/Keys"), keys);

                // The text fits its place at the size it is drawn.
                auto* text = Find(path + "/Action")->GetComponent<engine::Text>();
                const engine::Vector2 place = text->transform().size();
                // Measured with the place's width as the limit, so a text too long for one line
                // shows up as too much height, and a word that cannot be broken as too much width.
                const engine::Vector2 needed =
                    engine::Fonts::Measure(text->text, text->Style(text->DrawnFontSize()), place.x);
                EXPECT_LE(needed.x, place.x + 0.01f) << text->text;
                EXPECT_LE(needed.y, place.y + 0.01f) << text->text;
            }
            // Both popups are closed before the next language or size, so each round lays them out
            // anew.
            BackKey();
            BackKey();
        }
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::options_test
