/*
 * Checks that a switch flips on a click, reports the new value once and slides its knob, and that
 * setting it quietly skips both report and slide. The value changes as the flip starts, while the
 * knob needs 0.25 seconds, or 15 frames, to arrive. Tests wait 20 frames to be past the end of a
 * flip.
 */
#include "engine/ui/Switch.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class SwitchTest : public uitest::UiFixture {
protected:
    SwitchTest() {
        GameObject* o = MakeImage("switch", nullptr, {0, 0, 100, 50});
        knob = MakeImage("knob", o, {0, 0, 40, 40});
        sw = o->AddComponent<engine::Switch>();
        sw->knob = knob;
        sw->background = o->GetComponent<engine::Image>();
        sw->knobOffPosition = {-25, 0};
        sw->knobOnPosition = {25, 0};
        sw->flipDuration = 0.25f;
        // Comes after the knob and its positions are set, because it places the knob from them at
        // once.
        sw->SetIsOnWithoutNotify(false);
        sw->onValueChanged.Add([this](bool on) { changes.push_back(on); });
    }
    Vector2 Knob() const { return knob->transform().anchoredPosition; }

    GameObject* knob;
    engine::Switch* sw;
    std::vector<bool> changes;
};

TEST_F(SwitchTest, AClickFlipsTheSwitchWithAnAnimation) {
    Tap({50, 25});
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(std::vector<bool>{true}, changes);
    EXPECT_TRUE(sw->switching());
    EXPECT_GT(Knob().x, -25);
    EXPECT_LT(Knob().x, 25);
    Frame(20);
    EXPECT_FALSE(sw->switching());
    EXPECT_EQ((Vector2{25, 0}), Knob());
    EXPECT_EQ(sw->onColor, sw->background->color);
}

// The second release comes two frames after the first, well within the 15 frames of the flip.
TEST_F(SwitchTest, AClickWhileFlippingIsIgnored) {
    Tap({50, 25});
    Tap({50, 25});
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(std::vector<bool>{true}, changes);
}

TEST_F(SwitchTest, SetIsOnWithoutNotifyMovesAtOnceAndQuietly) {
    // Flip reports true right away, so that entry stays in the list although the flip is then cut
    // short.
    sw->Flip();
    sw->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(sw->switching());
    EXPECT_EQ((Vector2{-25, 0}), Knob());
    Frame(20);
    EXPECT_EQ((Vector2{-25, 0}), Knob()) << "the stopped flip must not move the knob";
    sw->SetIsOnWithoutNotify(true);
    EXPECT_EQ((Vector2{25, 0}), Knob());
    EXPECT_EQ(std::vector<bool>{true}, changes);  // from Flip only
}

// Turning off `interactable` stops clicks only; the owner can still call Flip from code.
TEST_F(SwitchTest, ASwitchThatIsNotInteractableLeavesTheClickToItsOwner) {
    sw->interactable = false;
    auto* button = sw->gameObject()->AddComponent<engine::Button>();
    int presses = 0;
    button->onClick.Add([&] {
        ++presses;
        if (!sw->switching())
            sw->Flip();
    });
    Tap({50, 25});
    EXPECT_EQ(1, presses);
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(std::vector<bool>{true}, changes);
}

}  // namespace
