/*
 * Feeds pointer input to a button and checks its click count, its state and what its image shows.
 * The fixture puts the button on a 100 x 100 image with its corner at the origin, so (50, 50) is
 * on it and (150, 50) is off. Down, Move and Up are followed by a frame before anything is read,
 * since that is when they take effect.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Texture;

class ButtonTest : public uitest::UiFixture {
protected:
    ButtonTest() {
        object = MakeImage("button", nullptr, {0, 0, 100, 100});
        image = object->GetComponent<Image>();
        // `normal` is already set although it is declared last, because member initialisers run
        // before the constructor's body.
        image->sprite = normal;
        button = object->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
    }
    static std::shared_ptr<Sprite> NewSprite() { return Sprite::Create(Texture::Create(2, 2)); }

    GameObject* object;
    Image* image;
    Button* button;
    int clicks = 0;
    std::shared_ptr<Sprite> normal = NewSprite();
};

TEST_F(ButtonTest, APressAndReleaseOnTheButtonClicks) {
    Tap({50, 50});
    EXPECT_EQ(1, clicks);
    Tap({150, 50});
    EXPECT_EQ(1, clicks);
}

TEST_F(ButtonTest, DraggingTheFingerOffCancelsTheClick) {
    Down({50, 50});
    Frame();
    Move({150, 50});
    Frame();
    Move({50, 50});
    Up({50, 50});
    Frame();
    EXPECT_EQ(0, clicks);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableIgnoresThePointer) {
    struct Case {
        const char* name;
        bool own;
        bool group;
    };
    // One flag is off in each case, since either alone must disable the button.
    const Case cases[] = {{"its own flag", false, true}, {"a group above it", true, false}};
    auto* group = object->AddComponent<engine::CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->interactable = c.own;
        group->interactable = c.group;
        Tap({50, 50});
        EXPECT_EQ(0, clicks);
        EXPECT_EQ(Button::State::Disabled, button->CurrentState());
    }
    // A press that began while disabled does not click once the button is enabled again.
    Down({50, 50});
    Frame();
    button->interactable = group->interactable = true;
    Up({50, 50});
    Frame();
    EXPECT_EQ(0, clicks);
}

TEST_F(ButtonTest, SpriteStatesShowThroughTheImagesOverrideAndKeepItsOwnSprite) {
    button->transition = Button::Transition::SpriteSwap;
    // Four separate sprites, so comparing pointers tells which state is showing.
    button->spriteState = {NewSprite(), NewSprite(), NewSprite(), NewSprite()};
    const auto& states = button->spriteState;

    Down({50, 50});
    Frame();
    EXPECT_EQ(states.pressedSprite, image->activeSprite());
    Up({50, 50});
    Frame();
    // Clicked last, it stays selected until something else is pressed.
    EXPECT_EQ(states.selectedSprite, image->activeSprite());
    Tap({300, 300});
    EXPECT_EQ(normal, image->activeSprite());

    // The mouse enters by moving, without a press, which is how the highlighted state is reached.
    Move({50, 50}, engine::MOUSE_POINTER_ID);
    Frame();
    EXPECT_EQ(states.highlightedSprite, image->activeSprite());
    button->interactable = false;
    Frame();
    EXPECT_EQ(states.disabledSprite, image->activeSprite());
    EXPECT_EQ(normal, image->sprite);
}

TEST_F(ButtonTest, ColourTintsTheTargetGraphicWithoutChangingItsColour) {
    image->color = {1, 0, 0, 1};
    Down({50, 50});
    Frame();
    // The tint is held beside the colour, so the red set above survives the change of state.
    EXPECT_EQ(button->colors.pressedColor, image->tint);
    EXPECT_EQ((engine::Color{1, 0, 0, 1}), image->color);
    Up({50, 50});
    Frame();
    // The release alone would leave the button selected; a tap elsewhere takes the selection away
    // and brings the normal colour back.
    Tap({300, 300});
    EXPECT_EQ(button->colors.normalColor, image->tint);
}

}  // namespace
