/*
 * Sends queued key events and taps through whole engine frames and checks which button shows the
 * focus ring and which buttons were clicked. The fixture installs the focus first, then makes
 * three buttons that count their clicks by name, and runs a frame before the test starts. Focus,
 * clicks and buttons carry over from one step of a test to the next, so the order of the presses
 * is part of what is tested.
 */
#include "engine/ui/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::KeyboardFocus;
using engine::KeyCode;

// Takes the arrow keys in every frame while it is enabled, as the puzzle's pad does.
class ArrowTaker : public engine::Behaviour {
    // Current() is used without a null check, so a taker needs a fixture that has already
    // installed the focus.
    void Update() override { KeyboardFocus::Current()->TakeArrowKeys(); }
};

// Three buttons on the screen of 576 x 1024: two side by side at the top, one below them.
class KeyboardFocusTest : public uitest::UiFixture {
protected:
    // Heights count from the bottom of the screen: the pair at y 800 lies above the button at y
    // 500, so the reading order is TopLeft, TopRight, Below.
    KeyboardFocusTest() {
        focus = KeyboardFocus::Install();
        MakeButton("TopLeft", {40, 800, 200, 100});
        MakeButton("TopRight", {330, 800, 200, 100});
        MakeButton("Below", {40, 500, 490, 120});
        Frame();
    }

    // Names have to be unique within a test: a second button of the same name would replace the
    // first in `buttons` and share its click count. The click handler keeps its own copy of the
    // name but points at the fixture.
    Button* MakeButton(const std::string& name, engine::Rect r, GameObject* parent = nullptr) {
        GameObject* object = MakeImage(name, parent, r);
        auto* button = object->AddComponent<Button>();
        button->onClick.Add([this, name] { ++clicks[name]; });
        buttons[name] = button;
        return button;
    }
    // Shift is queued before the key, so it is already down when the key arrives. The release gets
    // a frame of its own, which lets the same key be pressed afresh by the next call.
    void Press(KeyCode key, bool shift = false) {
        if (shift)
            engine.input.QueueKey(KeyCode::LeftShift, true);
        engine.input.QueueKey(key, true);
        Frame();
        engine.input.QueueKey(key, false);
        if (shift)
            engine.input.QueueKey(KeyCode::LeftShift, false);
        Frame();
    }
    std::string Focused() const {
        const Button* button = focus->Focused();
        return button == nullptr ? "(none)" : button->gameObject()->name;
    }

    KeyboardFocus* focus = nullptr;
    std::map<std::string, Button*> buttons;
    // Reading a name with [] adds it with a count of 0, so empty() shows that nothing was clicked
    // only before the first such read.
    std::map<std::string, int> clicks;
};

TEST_F(KeyboardFocusTest, TabShowsTheFocusOnTheFirstButtonThenGoesInReadingOrderAndWraps) {
    EXPECT_EQ(Focused(), "(none)") << "no ring before a key";
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "TopLeft");
    for (const char* next : {"TopRight", "Below", "TopLeft"}) {
        Press(KeyCode::Tab);
        EXPECT_EQ(Focused(), next);
    }
    // The loop came back to the first button, so going backwards from here also tests the wrap to
    // the last.
    Press(KeyCode::Tab, true);
    EXPECT_EQ(Focused(), "Below");
    EXPECT_TRUE(clicks.empty()) << "moving the focus presses nothing";
}

TEST_F(KeyboardFocusTest, TheArrowsGoAlongRowsAndBetweenThem) {
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "TopLeft") << "the first key only shows where the focus is";
    const struct {
        KeyCode key;
        const char* to;
    } steps[] = {{KeyCode::RightArrow, "TopRight"}, {KeyCode::DownArrow, "Below"},
                 {KeyCode::DownArrow, "Below"},     {KeyCode::UpArrow, "TopLeft"},
                 {KeyCode::LeftArrow, "TopLeft"},   {KeyCode::RightArrow, "TopRight"},
                 {KeyCode::RightArrow, "Below"}};
    // Each step starts where the one before ended. Up from Below is a tie: its centre at x 285 is
    // 145 away from both centres above, at 140 and 430, and the left one is expected.
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focused(), step.to);
    }
}

TEST_F(KeyboardFocusTest, ReturnAndSpacePressTheFocusedButtonOnceTheFocusShows) {
    Press(KeyCode::Return);
    EXPECT_EQ(Focused(), "TopLeft");
    EXPECT_TRUE(clicks.empty()) << "a key that only shows the focus presses nothing";
    Press(KeyCode::Return);
    Press(KeyCode::Space);
    EXPECT_EQ(clicks["TopLeft"], 2);
    // No frame runs before the Return, so the key arrives while the focus is still on a button
    // that has just become unpressable.
    buttons["TopLeft"]->interactable = false;
    Press(KeyCode::Return);
    EXPECT_EQ(clicks["TopLeft"], 2) << "a button that cannot be pressed is not";
    EXPECT_EQ(Focused(), "TopRight") << "and the focus leaves it";
    EXPECT_EQ(clicks["TopRight"], 0) << "for a button the player did not see focused";
}

TEST_F(KeyboardFocusTest, OnlyButtonsAPointerCouldPressTakeTheFocus) {
    buttons["TopRight"]->gameObject()->SetActive(false);
    // Starts at x 700, past the screen's right edge at 576.
    MakeButton("OffScreen", {700, 800, 100, 100});
    MakeButton("Hidden", {330, 650, 100, 100})->interactable = false;
    // Under a picture that takes the pointer.
    MakeButton("Covered", {40, 300, 100, 100});
    // Spans y 250 to 450, which holds all of Covered (300 to 400) but stops short of Below, which
    // starts at 500.
    MakeImage("Cover", nullptr, {0, 250, 576, 200});
    Frame();
    std::vector<std::string> reachable;
    for (const Button* button : focus->Reachable())
        reachable.push_back(button->gameObject()->name);
    EXPECT_EQ(reachable, (std::vector<std::string>{"TopLeft", "Below"}));
}

TEST_F(KeyboardFocusTest, APopupTakesTheFocusAndGivesItBackToTheButtonThatHadIt) {
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "TopRight");
    // A popup: a dimming that covers the screen, with its own two buttons.
    GameObject* popup = MakeImage("Popup", nullptr, {0, 0, 576, 1024});
    // Both buttons are children of the dimming, so switching it off takes them away too.
    MakeButton("Yes", {100, 400, 150, 80}, popup);
    MakeButton("No", {330, 400, 150, 80}, popup);
    Frame();
    EXPECT_EQ(Focused(), "Yes");
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Yes") << "the screen behind the popup is out of reach";
    Press(KeyCode::Return);
    EXPECT_EQ(clicks["Yes"], 1);
    popup->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "TopRight");
    // A group that blocks the pointer (a screen sliding) blocks the focus too.
    auto* group = buttons["TopRight"]->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group sits on the focused button alone, so the other two stay reachable.
    group->blocksRaycasts = false;
    Frame();
    EXPECT_EQ(Focused(), "TopLeft");
}

TEST_F(KeyboardFocusTest, APointerHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    // The lowest button starts at y 500, so this tap hits none and the click counts stay empty.
    Tap({100, 100});
    EXPECT_EQ(Focused(), "(none)");
    Press(KeyCode::Return);
    EXPECT_EQ(Focused(), "TopRight");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardFocusTest, WhoTakesTheArrowsLeavesTheFocusTabAndReturn) {
    GameObject::Create("Pad")->AddComponent<ArrowTaker>();
    Press(KeyCode::Tab);
    // Without the taker these two keys would lead to TopRight and then to Below.
    Press(KeyCode::RightArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "TopLeft");
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "TopRight");
    Press(KeyCode::Return);
    EXPECT_EQ(clicks["TopRight"], 1);
}

TEST_F(KeyboardFocusTest, TheRingIsDrawnAroundTheFocusedButtonOnlyWhileItShows) {
    uitest::RecordingRenderer renderer;
    const auto ringFills = [&] {
        renderer.calls.clear();
        engine.Frame(1.0 / 60, &renderer);
        int fills = 0;
        // Has to match TopRight's rectangle in the fixture, the button that two Tabs reach.
        const engine::Rect button{330, 800, 200, 100};
        for (const auto& call : renderer.calls) {
            // The ring's sides lie just outside the button.
            const bool outside = call.rect.xMax() <= button.x || call.rect.x >= button.xMax() ||
                                 call.rect.yMax() <= button.y || call.rect.y >= button.yMax();
            const bool near =
                call.rect.x >= button.x - 20 && call.rect.xMax() <= button.xMax() + 20 &&
                call.rect.y >= button.y - 20 && call.rect.yMax() <= button.yMax() + 20;
            // A fill counts if it lies wholly outside the button yet within 20 units of it. That
            // leaves out the button itself and TopLeft, whose right edge at 240 is 90 units away.
            fills += call.what == "Fill" && outside && near;
        }
        return fills;
    };
    EXPECT_EQ(ringFills(), 0);
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(ringFills(), 8) << "two rings of four sides";
    Tap({100, 100});
    EXPECT_EQ(ringFills(), 0);
}

}  // namespace
