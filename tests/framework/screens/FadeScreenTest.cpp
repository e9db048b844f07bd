/*
 * Checks a screen that fades its CanvasGroup in when entered and out before it is hidden. Entering
 * or leaving through the MultiStateMachine starts the fade; the screen's completion hooks,
 * overridden here, write the arguments they receive into the journal. With the default duration of
 * 0.25 s a fade takes 15 frames of 1/60 s, so tests look at frame 14 and again at frame 15. The
 * group's blocksRaycasts is off during both fades and comes on when the fade-in is complete.
 */
#include "framework/screens/FadeScreen.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/statemachine/MultiStateMachine.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace {

using Quillfen::GameScreens::FadeScreen;
using Quillfen::GameScreens::GameScreen;
using Quillfen::StateMachine::StateArgs;
using testing_support::Journal;
using testing_support::RenderArgs;

// Out-quadratic at half the duration, 0.5 * (2 - 0.5), and at 0.4 of it, 0.4 * (2 - 0.4).
constexpr float OUT_QUAD_AT_HALF = 0.75f;
constexpr float OUT_QUAD_AT_0_4 = 0.64f;

class RecordingFadeScreen : public FadeScreen {
public:
    // Not owned. It must be set before a fade completes, because the hooks write through it
    // unchecked.
    Journal* journal = nullptr;

protected:
    void OnEnterFadeComplete(const StateArgs& args) override {
        journal->push_back("Faded in " + RenderArgs(args));
    }
    void OnExitFadeComplete(const StateArgs& args) override {
        journal->push_back("Faded out " + RenderArgs(args));
    }
};

class FadeScreenTest : public testing_support::ScreenFixture {
protected:
    // A fading screen with a group on its own object, registered and so hidden.
    RecordingFadeScreen* MakeFadeScreen(const std::string& id) {
        engine::GameObject* object = engine::GameObject::Create(id, canvas);
        // `group` follows the screen made last.
        group = object->AddComponent<engine::CanvasGroup>();
        auto* screen = object->AddComponent<RecordingFadeScreen>();
        screen->id = id;
        screen->journal = &journal;
        // Registration is left to the test, so that it can set a group or a duration first.
        object->SetActive(false);
        return screen;
    }

    Quillfen::StateMachine::MultiStateMachine<GameScreen> machine;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(FadeScreenTest, FadesInThenTakesTouches) {
    RecordingFadeScreen* screen = MakeFadeScreen("Complete");
    machine.RegisterState(*screen);
    EXPECT_EQ(group, screen->canvasGroup) << "the group on the screen's own object";

    machine.Enter("Complete", {3});
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(0, group->alpha);
    EXPECT_FALSE(group->blocksRaycasts);

    Frames(6);  // 0.1 s of 0.25 s
    EXPECT_NEAR(OUT_QUAD_AT_0_4, group->alpha, 0.01f);
    // 6 + 8 = 14 of 15 frames: nearly opaque, but neither touches nor the hook may come before the
    // last frame.
    Frames(8);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(1, group->alpha);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ((Journal{"Faded in (3)"}), journal);
}

TEST_F(FadeScreenTest, FadesOutBeforeItIsHidden) {
    RecordingFadeScreen* screen = MakeFadeScreen("Complete");
    machine.RegisterState(*screen);
    machine.Enter("Complete", {});
    Frames(15);
    // Drops the fade-in's entry, so the final check sees the fade-out alone.
    journal.clear();

    machine.Exit("Complete", {std::string("bye")});
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "still shown while it fades";
    EXPECT_EQ(1, group->alpha);
    // Touches stop at the start of the fade-out, while the screen is still fully visible.
    EXPECT_FALSE(group->blocksRaycasts);
    Frames(14);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_GT(group->alpha, 0);
    Frames(1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(0, group->alpha);
    EXPECT_EQ((Journal{"Faded out (bye)"}), journal);
}

// The completion and rewind callbacks are single slots, so each fade reports the arguments of
// the call that started it, and a fade turned round never reports the way it was going.
TEST_F(FadeScreenTest, AFadeTurnedRoundReportsOnlyTheLatestCall) {
    RecordingFadeScreen* screen = MakeFadeScreen("Complete");
    machine.RegisterState(*screen);
    machine.Enter("Complete", {1});
    Frames(15);
    machine.Exit("Complete", {2});
    // A third of the 15-frame fade-out, so its hook has not run when Enter turns it round, and
    // "Faded out (2)" must never appear.
    Frames(5);
    machine.Enter("Complete", {3});
    // Enough for a whole fade, whatever point it resumes from.
    Frames(15);

    EXPECT_EQ((Journal{"Faded in (1)", "Faded in (3)"}), journal);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(1, group->alpha);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(FadeScreenTest, AConfiguredGroupAndDurationAreUsed) {
    RecordingFadeScreen* screen = MakeFadeScreen("Complete");
    engine::GameObject* panel = engine::GameObject::Create("Panel", screen->gameObject());
    auto* panelGroup = panel->AddComponent<engine::CanvasGroup>();
    // Set before registration, which uses the group on the screen's own object when none has been
    // given.
    screen->canvasGroup = panelGroup;
    screen->fadeDuration = 0.5f;
    machine.RegisterState(*screen);

    machine.Enter("Complete", {});
    // 15 frames are 0.25 s, half of 0.5 s, so alpha is 0.5 * (2 - 0.5) = 0.75; with the default
    // duration the fade would already be over.
    Frames(15);
    EXPECT_NEAR(OUT_QUAD_AT_HALF, panelGroup->alpha, 0.01f);
    EXPECT_EQ(1, group->alpha) << "the screen's own group is left alone";
    Frames(15);
    EXPECT_EQ(1, panelGroup->alpha);
    EXPECT_EQ((Journal{"Faded in ()"}), journal);
}

TEST_F(FadeScreenTest, AScreenWithNoGroupIsRefusedAtRegistration) {
    engine::GameObject* object = engine::GameObject::Create("Bare", canvas);
    auto* screen = object->AddComponent<RecordingFadeScreen>();
    screen->id = "Bare";
    EXPECT_THROW(machine.RegisterState(*screen), std::logic_error);
    // The refusal leaves nothing registered: the id is unknown to the machine.
    EXPECT_THROW(machine.Enter("Bare", {}), std::out_of_range);
}

TEST_F(FadeScreenTest, TheFadeDiesWithTheScreen) {
    RecordingFadeScreen* screen = MakeFadeScreen("Complete");
    machine.RegisterState(*screen);
    machine.Enter("Complete", {});
    // Kept so that the tween can be queried once its screen is destroyed.
    engine::TweenPtr fade = screen->canvasGroupTween;
    engine::GameObject::Destroy(screen->gameObject());
    Frames(2);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
