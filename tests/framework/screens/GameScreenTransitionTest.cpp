/*
 * Checks that a screen switch slides the old screen out and the new one in along an eased curve,
 * and that the bookkeeping around the slide happens in the right order. The fixture puts a
 * controller and a transition on one object, and a shared journal collects the enter, exit and
 * listener calls. A test enters a first screen through the controller where it needs one, calls
 * SwitchScreen, then runs frames of 1/60 s. It compares positions, active flags and raycast
 * blocking before, during and after the slide.
 */
#include "framework/screens/GameScreenTransition.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/ScreenController.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace {

using Quillfen::ScreenController;
using Quillfen::GameScreens::GameScreenTransition;
using testing_support::Journal;
using testing_support::RecordingScreen;
using XMoveDir = GameScreenTransition::XMoveDir;
using YMoveDir = GameScreenTransition::YMoveDir;

// Out-quadratic at half the duration: 0.5 * (2 - 0.5).
constexpr float OUT_QUAD_AT_HALF = 0.75f;
// Allowed error in position units. The slide time is a sum of frame steps, so a position part-way
// is not exact, while start and end positions are compared for equality.
constexpr float NEAR = 0.05f;

// No screen is entered here, so a test picks its own starting screen or begins with none.
class GameScreenTransitionTest : public testing_support::ScreenFixture {
protected:
    GameScreenTransitionTest() {
        title = MakeScreen("Title");
        main = MakeScreen("Main");
        // Made without a CanvasGroup, to cover a screen whose touches cannot be switched off.
        // Blocks has nothing to read on it, so pass it title or main.
        hall = MakeScreen("Hall", false);
        engine::GameObject* object = engine::GameObject::Create("Screens");
        controller = object->AddComponent<ScreenController>(
            std::vector<Quillfen::GameScreens::GameScreen*>{title, main, hall});
        // Notes where the screen stands at the moment listeners are told. A start offset applied
        // too early would show up as "at 768,0" instead of "at 0,0".
        controller->screenEnterAction.Add([this](const std::string& id) {
            journal.push_back("Told " + id + " at " + Position(id));
        });
        transition = object->AddComponent<GameScreenTransition>();
        transition->screenController = controller;
    }

    // An id other than "Title" or "Main" gives the hall's position. The casts cut off fractions
    // towards zero, so this suits whole-unit positions and not a screen in mid-slide.
    std::string Position(const std::string& id) {
        RecordingScreen* screen = id == "Title" ? title : id == "Main" ? main : hall;
        const engine::Vector2 p = screen->transform().anchoredPosition;
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }

    static bool Blocks(RecordingScreen* screen) {
        return screen->gameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts;
    }

    RecordingScreen* title = nullptr;
    RecordingScreen* main = nullptr;
    RecordingScreen* hall = nullptr;
    ScreenController* controller = nullptr;
    GameScreenTransition* transition = nullptr;
};

TEST_F(GameScreenTransitionTest, SlidesBothScreensAndExitsTheOldOneWhenItHasLeft) {
    controller->Enter("Title");
    // Drops the entries that entering Title has just written, so the comparisons below see the
    // switch alone.
    journal.clear();

    // The first argument list goes to the old screen's Exit and the second to the new screen's
    // Enter, as "Exit Title (1)" and "Enter Main (2)" show.
    transition->SwitchScreen("Main", XMoveDir::Right, YMoveDir::None, 0.5f, {1}, {2});

    // The new screen is entered and its listeners told before anything moves.
    EXPECT_EQ((Journal{"Enter Main (2)", "Told Main at 0,0"}), journal);
    EXPECT_TRUE(transition->IsAnimating());
    EXPECT_EQ(main, controller->GetCurrentScreen());
    // By the time SwitchScreen returns, the new screen already stands at its start offset, so it
    // is not drawn for one frame at the centre.
    EXPECT_EQ((engine::Vector2{768, 0}), main->transform().anchoredPosition);
    // Neither screen takes touches while they move, so a tap cannot land on a button that is
    // sliding past.
    EXPECT_FALSE(Blocks(title));
    EXPECT_FALSE(Blocks(main));

    // 15 frames are 0.25 s, half of the 0.5 s slide. The old screen should be at -768 * 0.75 =
    // -576 and the new one at 768 * 0.25 = 192.
    Frames(15);
    EXPECT_NEAR(-768 * OUT_QUAD_AT_HALF, title->transform().anchoredPosition.x, NEAR);
    EXPECT_NEAR(768 * (1 - OUT_QUAD_AT_HALF), main->transform().anchoredPosition.x, NEAR);
    EXPECT_TRUE(title->gameObject()->activeSelf()) << "both screens show during the slide";

    // Frame 29 is at about 0.483 s, still inside the slide. The next frame reaches 0.5 s, which
    // pins the end to that exact frame.
    Frames(14);
    EXPECT_TRUE(transition->IsAnimating());
    EXPECT_TRUE(title->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(transition->IsAnimating());
    EXPECT_EQ((Journal{"Enter Main (2)", "Told Main at 0,0", "Exit Title (1)"}), journal);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_EQ((engine::Vector2{-768, 0}), title->transform().anchoredPosition)
        << "the old screen stays where it left";
    EXPECT_EQ((engine::Vector2{0, 0}), main->transform().anchoredPosition);
    // Blocking is restored on the hidden screen too, otherwise it would ignore touches the next
    // time it is entered.
    EXPECT_TRUE(Blocks(title));
    EXPECT_TRUE(Blocks(main));
}

TEST_F(GameScreenTransitionTest, EachDirectionSlidesTheReferenceSize) {
    struct Case {
        XMoveDir x;
        YMoveDir y;
        engine::Vector2 nextStart;
    };
    // The offset is where the new screen starts; the old one leaves by the same distance the other
    // way. Right with Bottom starts at (768, -1248), and half-way the old screen is at (-576, 936)
    // and the new one at (192, -312).
    const std::vector<Case> cases = {
        {XMoveDir::Right, YMoveDir::None, {768, 0}},
        {XMoveDir::Left, YMoveDir::None, {-768, 0}},
        {XMoveDir::None, YMoveDir::Top, {0, 1248}},
        {XMoveDir::None, YMoveDir::Bottom, {0, -1248}},
        {XMoveDir::Right, YMoveDir::Bottom, {768, -1248}},
        {XMoveDir::None, YMoveDir::None, {0, 0}},
    };
    // Whatever the screen's size: the slide is measured in reference units.
    engine.screenSize = {1080, 1920};
    controller->Enter("Title");
    // Title and Main take turns. From the second case on, the incoming screen was left off-centre
    // by the case before, so its start position must be set afresh and not added to where it
    // stood.
    std::string from = "Title", to = "Main";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "x " << static_cast<int>(c.x) << " y " << static_cast<int>(c.y));
        RecordingScreen* old = from == "Title" ? title : main;
        RecordingScreen* next = to == "Title" ? title : main;
        transition->SwitchScreen(to, c.x, c.y, 0.5f);
        EXPECT_EQ(c.nextStart, next->transform().anchoredPosition);
        EXPECT_EQ((engine::Vector2{0, 0}), old->transform().anchoredPosition);

        Frames(15);
        const engine::Vector2 oldAt = old->transform().anchoredPosition;
        const engine::Vector2 nextAt = next->transform().anchoredPosition;
        EXPECT_NEAR(-c.nextStart.x * OUT_QUAD_AT_HALF, oldAt.x, NEAR);
        EXPECT_NEAR(-c.nextStart.y * OUT_QUAD_AT_HALF, oldAt.y, NEAR);
        EXPECT_NEAR(c.nextStart.x * (1 - OUT_QUAD_AT_HALF), nextAt.x, NEAR);
        EXPECT_NEAR(c.nextStart.y * (1 - OUT_QUAD_AT_HALF), nextAt.y, NEAR);

        Frames(15);
        // This holds for the None/None case as well: nothing moves, yet the switch still takes its
        // 30 frames before the old screen exits.
        EXPECT_FALSE(transition->IsAnimating());
        EXPECT_FALSE(old->gameObject()->activeSelf()) << "exited after the full duration";
        EXPECT_EQ(-c.nextStart, old->transform().anchoredPosition);
        std::swap(from, to);
    }
}

TEST_F(GameScreenTransitionTest, ASecondSwitchDuringASlideIsDropped) {
    controller->Enter("Title");
    journal.clear();
    transition->SwitchScreen("Main", XMoveDir::Right, YMoveDir::None, 0.5f);
    // Asked for before a single frame has run, so the slide must count as running from the moment
    // SwitchScreen is called.
    transition->SwitchScreen("Hall", XMoveDir::Right, YMoveDir::None, 0.5f);
    Frames(10);
    transition->SwitchScreen("Hall", XMoveDir::Left, YMoveDir::None, 0.5f);
    // With the 10 frames above this makes 40, past the 30 the first slide needs. A request that
    // had been queued instead of dropped would have entered Hall by now.
    Frames(30);

    EXPECT_EQ((Journal{"Enter Main ()", "Told Main at 0,0", "Exit Title ()"}), journal);
    EXPECT_FALSE(hall->gameObject()->activeSelf());

    transition->SwitchScreen("Hall", XMoveDir::Right, YMoveDir::None, 0.5f);
    EXPECT_EQ(hall, controller->GetCurrentScreen()) << "once the slide is over, a new one starts";
}

TEST_F(GameScreenTransitionTest, WithNoCurrentScreenOnlyTheNewOneSlidesAndThenTakesTouches) {
    // 0.7 s is 42 frames, so the slide still runs after 41 and ends on the next one. A duration
    // other than 0.5 also shows that the argument is used.
    transition->SwitchScreen("Main", XMoveDir::Left, YMoveDir::None, 0.7f);
    EXPECT_FALSE(Blocks(main));
    EXPECT_EQ((engine::Vector2{-768, 0}), main->transform().anchoredPosition);
    Frames(41);
    EXPECT_TRUE(transition->IsAnimating());
    EXPECT_FALSE(Blocks(main));
    Frames(1);
    EXPECT_FALSE(transition->IsAnimating());
    EXPECT_TRUE(Blocks(main));
    // No Exit entry appears, as there was no screen to leave.
    EXPECT_EQ((Journal{"Enter Main ()", "Told Main at 0,0"}), journal);
}

TEST_F(GameScreenTransitionTest, AScreenWithoutAGroupSlidesAsWell) {
    controller->Enter("Main");
    transition->SwitchScreen("Hall", XMoveDir::Right, YMoveDir::None, 0.5f);
    EXPECT_FALSE(Blocks(main));
    Frames(30);
    EXPECT_EQ((engine::Vector2{0, 0}), hall->transform().anchoredPosition);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    // A missing group on one side must not stop the other side's blocking from being restored.
    EXPECT_TRUE(Blocks(main));
}

// Sliding the current screen out and in at once would hide it and leave the scene blank.
TEST_F(GameScreenTransitionTest, SwitchingToTheCurrentScreenChangesNothing) {
    controller->Enter("Main");
    journal.clear();
    transition->SwitchScreen("Main", XMoveDir::Right, YMoveDir::None, 0.5f);
    EXPECT_FALSE(transition->IsAnimating());
    // One frame more than a 0.5 s slide takes, so an exit delayed to the end of a slide would be
    // noticed.
    Frames(31);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_EQ((engine::Vector2{0, 0}), main->transform().anchoredPosition);
    EXPECT_TRUE(Blocks(main));
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameScreenTransitionTest, AnUnknownScreenThrowsAndLeavesNoSlideRunning) {
    controller->Enter("Title");
    EXPECT_THROW(transition->SwitchScreen("Nowhere", XMoveDir::Right, YMoveDir::None, 0.5f),
                 std::out_of_range);
    // The failed lookup must leave neither the running mark nor Title's touches changed. A mark
    // left set would make the switch below be dropped like a second request.
    EXPECT_FALSE(transition->IsAnimating());
    EXPECT_TRUE(Blocks(title));
    transition->SwitchScreen("Main", XMoveDir::Right, YMoveDir::None, 0.5f);
    EXPECT_EQ(main, controller->GetCurrentScreen());
}

}  // namespace
