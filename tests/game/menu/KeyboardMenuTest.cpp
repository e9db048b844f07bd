// The menu played with the keyboard alone: on every screen and in every popup, Tab goes round
// exactly the buttons shown on top (a popup's while it is open, the screen's and the shared
// corner buttons otherwise), Return presses the focused one, Escape goes back, and the focus
// comes back to the button that opened a popup once it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/KeyboardWalk.h"

namespace Quillfen::Palomir::menu_test {
namespace {

using engine::KeyCode;
using testing_support::KeyboardWalk;

class KeyboardMenuTest : public MenuFixture {
protected:
    void Press(KeyCode key) { walk.Press(key); }
    // The focused button's path below the canvas.
    std::string Focused() const {
        const engine::Button* button = KeyboardWalk::Focused();
        if (button == nullptr)
            return "(none)";
        const std::string path = KeyboardWalk::PathOf(button->gameObject());
        return path.starts_with("Canvas/") ? path.substr(7) : path;
    }
    engine::Button* ButtonAt(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object == nullptr ? nullptr : object->GetComponent<engine::Button>();
    }
    // Tab to the button at `path` (below the canvas), then Return.
    void PressByKeyboard(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(walk.TabTo(button)) << path << " never takes the focus";
        const int clicks = Clicks();
        Press(KeyCode::Return);
        EXPECT_EQ(Clicks(), clicks + 1) << "pressing " << path << " clicks";
    }
    // Tab goes round exactly the buttons shown below these objects (below the canvas).
    void ExpectTabRound(std::initializer_list<const char*> roots) {
        walk.ExpectTabRound(roots, [this](const char* path) { return Find(path); });
    }

    KeyboardWalk walk{*host};
};

TEST_F(KeyboardMenuTest, EveryScreenAndPopupCanBeWalkedWithTheKeyboardAlone) {
    Settle();
    ASSERT_EQ(CurrentScreen(), "Main");
    {
        SCOPED_TRACE("the lobby");
        ExpectTabRound({"Screens/Main", "Screens/MenuButtons"});
    }
    {
        SCOPED_TRACE("the options, and the keys list over them");
        PressByKeyboard("Screens/MenuButtons/OptionButton");
        ASSERT_TRUE(Shown("Popups/Option"));
        ExpectTabRound({"Popups/Option"});
        PressByKeyboard("Popups/Option/Panel/KeysButton");
        ASSERT_TRUE(Shown("Popups/Keys"));
        ExpectTabRound({"Popups/Keys"});
        Press(KeyCode::Escape);
        EXPECT_EQ(Focused(), "Popups/Option/Panel/KeysButton") << "back where it was";
        Press(KeyCode::Escape);
        EXPECT_FALSE(Shown("Popups/Option"));
        EXPECT_EQ(Focused(), "Screens/MenuButtons/OptionButton");
    }
    {
        SCOPED_TRACE("the exit popup");
        Press(KeyCode::Escape);
        ASSERT_TRUE(Shown("Popups/Exit"));
        ExpectTabRound({"Popups/Exit"});
        Press(KeyCode::Escape);
    }
    {
        SCOPED_TRACE("the normal hall, a floor and a solved stage");
        // The first stage of the second page, solved: pressing it shows its picture.
        Mgr().SetCompleteStage(FloorKeys(0)[16]);
        PressByKeyboard("Screens/Main/NormalLogicHallButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "NormalLogicHall");
        ExpectTabRound({"Screens/NormalLogicHall", "Screens/MenuButtons"});
        PressByKeyboard("Screens/NormalLogicHall/1HallButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "NormalStageSelect");
        ExpectTabRound({"Screens/NormalStageSelect", "Screens/MenuButtons"});
        // The next page's stages come into reach once it is shown.
        PressByKeyboard("Screens/NormalStageSelect/NextButton");
        Settle();
        ExpectTabRound({"Screens/NormalStageSelect", "Screens/MenuButtons"});
        EXPECT_TRUE(walk.TabRound().contains(
            ButtonAt("Screens/NormalStageSelect/Pages/Content/Page1/StageButton0")));
        PressByKeyboard("Screens/NormalStageSelect/Pages/Content/Page1/StageButton0");
        Settle();
        ASSERT_TRUE(Shown("Popups/MapView"));
        ExpectTabRound({"Popups/MapView"});
        Press(KeyCode::Escape);
        PressByKeyboard("Screens/MenuButtons/BackgroundButton");
        Settle();
        ASSERT_TRUE(Shown("Popups/BackgroundSelect"));
        ExpectTabRound({"Popups/BackgroundSelect"});
        Press(KeyCode::Escape);
        Press(KeyCode::Escape);
        Settle();
        Press(KeyCode::Escape);
        Settle();
        ASSERT_EQ(CurrentScreen(), "Main");
    }
    {
        SCOPED_TRACE("the masterpiece hall, a floor, a masterpiece and the whole collection");
        PressByKeyboard("Screens/Main/MasterPieceHallButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "MasterpieceLogicHall");
        ExpectTabRound({"Screens/MasterpieceLogicHall", "Screens/MenuButtons"});
        PressByKeyboard("Screens/MasterpieceLogicHall/LookAllButton");
        Settle();
        ASSERT_TRUE(Shown("Popups/LookAll"));
        ExpectTabRound({"Popups/LookAll"});
        Press(KeyCode::Escape);
        PressByKeyboard("Screens/MasterpieceLogicHall/Big1HallButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "BigStageSelect");
        ExpectTabRound({"Screens/BigStageSelect", "Screens/MenuButtons"});
        PressByKeyboard("Screens/BigStageSelect/MapsButton");
        Settle();
        ASSERT_TRUE(Shown("Popups/BigMapSelect"));
        ExpectTabRound({"Popups/BigMapSelect"});
        Press(KeyCode::Escape);
    }
}

TEST_F(KeyboardMenuTest, ArrowsGoBetweenRowsAndAPointerHidesTheFocus) {
    Settle();
    Press(KeyCode::DownArrow);
    const std::string first = Focused();
    EXPECT_EQ(first, "Screens/MenuButtons/HelpButton") << "reading order starts at the top";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Screens/Main/NormalLogicHallButton");
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Screens/Main/MasterPieceHallButton");
    Press(KeyCode::UpArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), first);
    Tap("Screens/Main/NormalLogicHallButton");
    EXPECT_EQ(Focused(), "(none)");
}

}  // namespace
}  // namespace Quillfen::Palomir::menu_test
