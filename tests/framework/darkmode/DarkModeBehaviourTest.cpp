/*
 * Checks how scene components follow the global dark mode switch. A component applies the current
 * look at its first activation, then hears each set of the switch while it is active and enabled,
 * and on a later activation catches up only if the look differs from the one it applied last. A
 * probe that journals its calls covers these rules, and the colour, image and pressed sprite
 * components are checked through the elements they change. Objects are built inactive so that
 * their fields are filled in before the first application.
 */
#include "framework/darkmode/DarkModeBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeButtonPressedSprite.h"
#include "framework/darkmode/DarkModeColor.h"
#include "framework/darkmode/DarkModeImage.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using Quillfen::DarkMode;

// Journals the looks it is told to apply and records them as applied.
class LookProbe : public Quillfen::DarkModeBehaviour {
public:
    void DarkModeChanged(bool dark) override {
        applied.push_back(dark);
        // The base class leaves this record to the derived class. The catch-up on activation
        // depends on it: without it a component could not tell that a look flipped there and back
        // needs no new application.
        darkMode = dark;
    }
    std::vector<bool> applied;
};

class DarkModeBehaviourTest : public testing::Test {
protected:
    // Builds the object inactive, lets `setup` fill the component in, then activates it, as a
    // scene does.
    template <typename T, typename Setup>
    T* Place(const std::string& name, Setup setup) {
        // On an active object the component would wake as soon as it was added, before its fields
        // or its neighbours were set.
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        T* component = setup(object);
        object->SetActive(true);
        return component;
    }
    template <typename T>
    T* Place(const std::string& name) {
        return Place<T>(name, [](GameObject* o) { return o->AddComponent<T>(); });
    }
    std::shared_ptr<engine::Sprite> NewSprite() {
        return engine::Sprite::Create(engine::Texture::Create(2, 2));
    }

    // Made before each test's objects and destroyed with the fixture, which also returns the
    // switch to light for the next test.
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
};

TEST_F(DarkModeBehaviourTest, TheFirstActivationAppliesTheCurrentLook) {
    // The switch is set before the probe exists, so the single entry comes from the activation and
    // not from a broadcast.
    DarkMode::SetUseDarkMode(true);
    LookProbe* probe = Place<LookProbe>("Probe");
    EXPECT_EQ(probe->applied, std::vector<bool>{true});
}

// What counts is the look at the time of showing, not the number of sets while hidden. Flipped
// there and back, the switch goes light, dark, light and ends where the probe left it, so nothing
// is applied. Flipped once, it ends dark and is applied one time.
TEST_F(DarkModeBehaviourTest, ActivationCatchesUpOnlyWhenTheSwitchEndedElsewhere) {
    struct Case {
        const char* description;
        std::vector<bool> whileHidden;
        std::vector<bool> appliedOnShow;
    };
    const Case cases[] = {
        {"not touched", {}, {}},
        {"flipped once", {true}, {true}},
        {"flipped there and back", {true, false}, {}},
        {"set to the same value", {false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The case before may have left the switch dark. Each round starts in light, and the probe
        // applies that look before it is hidden.
        DarkMode::SetUseDarkMode(false);
        LookProbe* probe = Place<LookProbe>(c.description);
        probe->gameObject()->SetActive(false);
        // Drops the entry of the first activation, so that only the catch-up is compared.
        probe->applied.clear();
        for (bool value : c.whileHidden)
            DarkMode::SetUseDarkMode(value);
        EXPECT_TRUE(probe->applied.empty()) << "a hidden element ignores the broadcast";
        probe->gameObject()->SetActive(true);
        EXPECT_EQ(probe->applied, c.appliedOnShow);
        GameObject::Destroy(probe->gameObject());
        // The destroyed probe is gone only after a frame. It must not stay behind as a listener in
        // the next round.
        engineOwner->Frame(1.0 / 60, nullptr);
    }
}

TEST_F(DarkModeBehaviourTest, ActiveElementsHearEverySetAlsoOfTheSameValue) {
    LookProbe* first = Place<LookProbe>("First");
    LookProbe* second = Place<LookProbe>("Second");
    DarkMode::SetUseDarkMode(false);
    DarkMode::SetUseDarkMode(false);
    DarkMode::SetUseDarkMode(true);
    // Four entries for three sets: the first comes from the activation in the light look, the
    // others from the broadcasts, two of them with an unchanged value.
    EXPECT_EQ(first->applied, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(second->applied, first->applied);

    // A disabled component leaves the broadcast, and one destroyed is gone from it.
    first->SetEnabled(false);
    GameObject::Destroy(second->gameObject());
    // The destruction needs this frame to take effect before the next set is sent.
    engineOwner->Frame(1.0 / 60, nullptr);
    DarkMode::SetUseDarkMode(false);
    EXPECT_EQ(first->applied.size(), 4u);
    EXPECT_TRUE(DarkMode::DrakModeChangeAction.Empty());
}

TEST_F(DarkModeBehaviourTest, DarkModeColorRecoloursItsOwnTextOrImage) {
    // This label keeps the component's default colours, while the panel below gets its own pair.
    // The text and the image are added before the component that looks for them.
    auto* text = Place<Quillfen::DarkModeColor>("Label", [](GameObject* o) {
        o->AddComponent<engine::Text>();
        return o->AddComponent<Quillfen::DarkModeColor>();
    });
    auto* image = Place<Quillfen::DarkModeColor>("Panel", [](GameObject* o) {
        // A grey that is in neither of the two looks, so a panel that was not recoloured cannot
        // pass.
        o->AddComponent<engine::Image>()->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
        auto* c = o->AddComponent<Quillfen::DarkModeColor>();
        c->darkModeColor = engine::Color{0.1f, 0.2f, 0.3f, 1};
        c->lightModeColor = engine::Color{0.9f, 0.8f, 0.7f, 1};
        return c;
    });
    auto* label = text->gameObject()->GetComponent<engine::Text>();
    auto* panel = image->gameObject()->GetComponent<engine::Image>();
    // The defaults: black text in the light look, white in the dark one.
    EXPECT_EQ(label->color, engine::Color::Black());
    EXPECT_EQ(panel->color, (engine::Color{0.9f, 0.8f, 0.7f, 1}));

    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(label->color, engine::Color::White());
    EXPECT_EQ(panel->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    DarkMode::SetUseDarkMode(false);
    EXPECT_EQ(label->color, engine::Color::Black());
}

// The driver's object has no text or image of its own. A graphic assigned before activation is
// used in place of the search on the component's own object.
TEST_F(DarkModeBehaviourTest, DarkModeColorCanDriveAGraphicElsewhere) {
    GameObject* target = GameObject::Create("Target");
    auto* label = target->AddComponent<engine::Text>();
    Place<Quillfen::DarkModeColor>("Driver", [&](GameObject* o) {
        auto* c = o->AddComponent<Quillfen::DarkModeColor>();
        c->graphic = label;
        return c;
    });
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(label->color, engine::Color::White());
}

TEST_F(DarkModeBehaviourTest, DarkModeImageSwapsTheImagesSprite) {
    // The two sprites are alike in size and differ only in identity, which is what the pointer
    // comparisons check.
    auto light = NewSprite();
    auto dark = NewSprite();
    auto* swap = Place<Quillfen::DarkModeImage>("Icon", [&](GameObject* o) {
        o->AddComponent<engine::Image>();
        auto* c = o->AddComponent<Quillfen::DarkModeImage>();
        c->lightModeSprite = light;
        c->darkModeSprite = dark;
        return c;
    });
    auto* image = swap->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, light);
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(image->sprite, dark);
}

TEST_F(DarkModeBehaviourTest, DarkModeButtonPressedSpriteChangesOnlyThePressedSprite) {
    auto normal = NewSprite();
    auto highlighted = NewSprite();
    auto selected = NewSprite();
    auto disabled = NewSprite();
    auto lightPressed = NewSprite();
    auto darkPressed = NewSprite();
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    Place<Quillfen::DarkModeButtonPressedSprite>("Button", [&](GameObject* o) {
        image = o->AddComponent<engine::Image>();
        image->sprite = normal;
        button = o->AddComponent<engine::Button>();
        button->transition = engine::Button::Transition::SpriteSwap;
        // The order is highlighted, pressed, selected, disabled. The pressed entry starts empty,
        // so whatever is found there later was put there by the component.
        button->spriteState = {highlighted, nullptr, selected, disabled};
        auto* c = o->AddComponent<Quillfen::DarkModeButtonPressedSprite>();
        c->lightModePressedSprite = lightPressed;
        c->darkModePressedSprite = darkPressed;
        return c;
    });
    EXPECT_EQ(button->spriteState.pressedSprite, lightPressed);
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(button->spriteState.pressedSprite, darkPressed);
    EXPECT_EQ(button->spriteState.highlightedSprite, highlighted);
    EXPECT_EQ(button->spriteState.selectedSprite, selected);
    EXPECT_EQ(button->spriteState.disabledSprite, disabled);
    // After a frame the button has had the chance to update its image. It is not being pressed, so
    // the image must still show its normal sprite.
    engineOwner->Frame(1.0 / 60, nullptr);
    EXPECT_EQ(image->sprite, normal);
}

// A missing element is no error: each of the three components warns one time at its activation and
// stays in place.
TEST_F(DarkModeBehaviourTest, AComponentWithoutItsElementWarnsAndTriesAgainNextTime) {
    testing_support::LogCapture log;
    auto* color = Place<Quillfen::DarkModeColor>("Bare");
    Place<Quillfen::DarkModeImage>("Bare image");
    Place<Quillfen::DarkModeButtonPressedSprite>("Bare button");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);

    // The element turns up later and is found at the next application.
    auto* label = color->gameObject()->AddComponent<engine::Text>();
    // The look is still light and no broadcast is sent here, so the activation itself has to
    // repeat the search and colour the new label.
    color->gameObject()->SetActive(false);
    color->gameObject()->SetActive(true);
    EXPECT_EQ(label->color, engine::Color::Black());
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(label->color, engine::Color::White());
}

}  // namespace
