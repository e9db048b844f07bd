/*
 * Drives a popup through its opening and closing animations frame by frame and checks position,
 * scale, listeners and reported results on the way. An animated opening places the content at its
 * start within the call and then plays for 30 frames. An animated closing plays the same curve
 * back, and only at its end does the popup leave its state and hand the message to the callback
 * given when it was opened. The frame counts rest on that length: 15 is the middle, 29 is one
 * short, 31 and 40 leave a margin.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/MoveTweenPopupAnimation.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/popups/ScaleTweenPopupAnimation.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

using Quillfen::Popups::CallbackPopup;
using Quillfen::Popups::MoveTweenPopupAnimation;
using Quillfen::Popups::Popup;
using Quillfen::Popups::PopupStateMachine;
using Quillfen::Popups::ScaleTweenPopupAnimation;
using Dir = MoveTweenPopupAnimation::MoveDirection;
using Results = std::vector<std::string>;

// OutBack at half the duration: 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2, past the goal.
constexpr float OUT_BACK_AT_HALF = 1.0876975f;
// In-out quartic at half the timeline is 0.5; the scale tween's own out-quadratic makes 0.75.
constexpr float SCALE_AT_HALF = 0.75f;

class PopupAnimationTest : public testing_support::PopupFixture {
protected:
    PopupAnimationTest() {
        // Two screen pixels to a canvas unit, so a screen measures 288 x 512 units.
        canvas->GetComponent<engine::Canvas>()->SetScaleFactor(2);
        // Fit comes after the new scale factor, since the start positions of 288 and 512 units in
        // the tests are measured from the fitted canvas.
        canvas->GetComponent<engine::Canvas>()->Fit();
        popup = MakePopup("Option");
        popups = engine::GameObject::Create("Popups")->AddComponent<PopupStateMachine>(
            std::vector<Popup*>{popup});
    }

    // Counts how often the animation announced the end of each play.
    template <typename A>
    std::shared_ptr<A> Counted(std::shared_ptr<A> animation) {
        // OnAnimationStart fires when the opening has finished, not when it begins, so the opened
        // count stays 0 through frame 29. The listeners capture the fixture and are dropped when
        // the popup takes a different animation.
        animation->OnAnimationStart.Add([this] { ++opened; });
        animation->OnAnimationEnd.Add([this] { ++closed; });
        return animation;
    }

    engine::Vector2 ContentAt() const { return popup->content->anchoredPosition; }

    CallbackPopup* popup = nullptr;
    PopupStateMachine* popups = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(PopupAnimationTest, TheMoveStartsAScreenAwayOnTheFlaggedSidesAndOvershootsOnItsWay) {
    struct Case {
        const char* description;
        Dir direction;
        engine::Vector2 start;
    };
    // Each axis is settled on its own: left beats right, bottom beats top, and one flag of each
    // axis gives a corner. None starts at the centre, yet still runs its full length before the
    // end is announced.
    const std::vector<Case> cases = {
        {"left", Dir::LeftToCenter, {-288, 0}},
        {"right", Dir::RightToCenter, {288, 0}},
        {"top", Dir::TopToCenter, {0, 512}},
        {"bottom", Dir::BottonToCenter, {0, -512}},
        {"left wins over right", Dir::LeftToCenter | Dir::RightToCenter, {-288, 0}},
        {"bottom wins over top", Dir::TopToCenter | Dir::BottonToCenter, {0, -512}},
        {"a corner", Dir::RightToCenter | Dir::TopToCenter, {288, 512}},
        {"none", Dir::None, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        opened = 0;
        popups->EnterWithAnimation("Option",
                                   Counted(std::make_shared<MoveTweenPopupAnimation>(c.direction)));
        EXPECT_TRUE(popup->IsShowing());
        EXPECT_EQ(c.start, ContentAt());

        Frames(15);
        // For the left case this is -288 * (1 - 1.0876975), about 25.3 units to the right of the
        // centre: the overshoot lies on the side opposite the start.
        EXPECT_NEAR(c.start.x * (1 - OUT_BACK_AT_HALF), ContentAt().x, 0.1f);
        EXPECT_NEAR(c.start.y * (1 - OUT_BACK_AT_HALF), ContentAt().y, 0.1f);
        Frames(14);
        EXPECT_EQ(0, opened);
        Frames(1);
        EXPECT_EQ(1, opened) << "announced once the content has arrived";
        EXPECT_EQ((engine::Vector2{0, 0}), ContentAt());
        popup->Close();
    }
}

TEST_F(PopupAnimationTest, ClosingWithAnAnimationKeepsThePopupOpenUntilItHasSlidOut) {
    popups->EnterWithAnimation(
        "Option", Counted(std::make_shared<MoveTweenPopupAnimation>(Dir::LeftToCenter)),
        {Recorder("Option")});
    Frames(30);
    ASSERT_EQ(1, opened);

    popups->ExitWithAnimation("Option", {std::string("list")});
    EXPECT_EQ((engine::Vector2{0, 0}), ContentAt());
    Frames(15);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup, popups->stateMachine.CurrentState());
    // The same curve run backwards: half way out it stands past the centre, away from its exit.
    EXPECT_NEAR(-288 * (1 - OUT_BACK_AT_HALF), ContentAt().x, 0.1f);
    Frames(14);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(results.empty());
    // The last frame does it all: the popup closes, the end is announced, and the recorder gets
    // the message as Option:list.
    Frames(1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(1, closed);
    EXPECT_EQ((engine::Vector2{-288, 0}), ContentAt());
    EXPECT_EQ((Results{"Option:list"}), results);
}

TEST_F(PopupAnimationTest, ClosingAPopupThatIsNotOpenPlaysNothing) {
    auto animation = Counted(std::make_shared<MoveTweenPopupAnimation>(Dir::TopToCenter));
    popups->EnterWithAnimation("Option", animation, {Recorder("Option")});
    Frames(30);
    popup->Close();
    results.clear();
    // The slide from the top keeps x at 0, so this position is no point of it, and a play that
    // started by mistake would shift the content away.
    popup->content->anchoredPosition = {5, 5};

    popups->ExitWithAnimation("Option", {std::string("list")});
    Frames(40);
    EXPECT_EQ((engine::Vector2{5, 5}), ContentAt());
    EXPECT_EQ(0, closed);
    EXPECT_TRUE(results.empty());
}

TEST_F(PopupAnimationTest, APopupWithoutAnAnimationClosesAtOnce) {
    popups->Enter("Option", {Recorder("Option")});
    // No frames are run between this call and the checks: with no animation to wait for, the
    // result is reported inside it.
    popups->ExitWithAnimation("Option", {std::string("replay")});
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ((Results{"Option:replay"}), results);
}

TEST_F(PopupAnimationTest, TheScaleGrowsFromNothingAndShrinksFromWhereverItIs) {
    popups->EnterWithAnimation("Option", Counted(std::make_shared<ScaleTweenPopupAnimation>()),
                               {Recorder("Option")});
    EXPECT_EQ((engine::Vector3{0, 0, 0}), popup->content->localScale);
    Frames(15);
    EXPECT_NEAR(SCALE_AT_HALF, popup->content->localScale.x, 0.01f);
    EXPECT_NEAR(SCALE_AT_HALF, popup->content->localScale.y, 0.01f);

    // Turned round half way: it shrinks back over the half it has grown.
    popups->ExitWithAnimation("Option", {std::string("skip")});
    // The turn starts from the present scale of 0.75; a jump to full size first would show here.
    EXPECT_NEAR(SCALE_AT_HALF, popup->content->localScale.x, 0.01f);
    // Growing took 15 frames, so shrinking takes 15 as well, not 30: still open at 14 and closed
    // at 15. The opening never reached its end, hence the opened count stays 0.
    Frames(14);
    EXPECT_TRUE(popup->IsShowing());
    Frames(1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(0, opened);
    EXPECT_EQ(1, closed);
    EXPECT_EQ((engine::Vector3{0, 0, 0}), popup->content->localScale);
    EXPECT_EQ((Results{"Option:skip"}), results);
}

TEST_F(PopupAnimationTest, ANewAnimationDisposesTheLastOne) {
    auto first = Counted(std::make_shared<ScaleTweenPopupAnimation>());
    popups->EnterWithAnimation("Option", first);
    // Kept apart because disposing clears the animation's own pointer, and the sequence must still
    // be asked whether it is active.
    engine::SequencePtr firstSequence = first->animationSequence;
    // Not counted, so anything added to the opened count in the 40 frames below could come from
    // the first animation alone.
    auto second = std::make_shared<MoveTweenPopupAnimation>(Dir::RightToCenter);
    popups->EnterWithAnimation("Option", second);

    EXPECT_EQ(second.get(), popup->PopupAnimation());
    EXPECT_FALSE(firstSequence->IsActive());
    EXPECT_EQ(nullptr, first->animationSequence);
    EXPECT_TRUE(first->OnAnimationStart.Empty());
    EXPECT_TRUE(first->OnAnimationEnd.Empty());
    Frames(40);
    EXPECT_EQ(0, opened);
}

// An opener that keeps its animation and opens the popup with it again: giving the popup the
// animation that it already holds must not dispose it, or the next animated closing waits for
// ever with the popup on screen.
TEST_F(PopupAnimationTest, OpeningAgainWithTheSameAnimationStillCloses) {
    const std::vector<std::pair<const char*, std::shared_ptr<Quillfen::Popups::IPopupAnimation>>>
        cases = {{"move", std::make_shared<MoveTweenPopupAnimation>(Dir::LeftToCenter)},
                 {"scale", std::make_shared<ScaleTweenPopupAnimation>()}};
    for (const auto& [name, animation] : cases) {
        SCOPED_TRACE(name);
        results.clear();
        opened = 0;
        // Added once, before the first opening; a count of 2 later proves that opening again with
        // this object did not clear its listeners.
        animation->OnAnimationStart.Add([this] { ++opened; });
        popups->EnterWithAnimation("Option", animation, {Recorder("first")});
        Frames(31);
        popups->ExitWithAnimation("Option", {std::string("list")});
        Frames(31);
        ASSERT_EQ((Results{"first:list"}), results);

        popups->EnterWithAnimation("Option", animation, {Recorder("second")});
        Frames(31);
        EXPECT_EQ(2, opened) << "the opener's own listeners stay with the animation";
        popups->ExitWithAnimation("Option", {std::string("replay")});
        Frames(31);
        EXPECT_FALSE(popup->IsShowing());
        EXPECT_EQ((Results{"first:list", "second:replay"}), results);
        EXPECT_EQ(animation.get(), popup->PopupAnimation());
    }
}

// Each closing reports its own result, even when an earlier animated closing of the same popup
// left its animation behind.
TEST_F(PopupAnimationTest, EveryAnimatedClosingReportsItsOwnResult) {
    popups->EnterWithAnimation("Option",
                               std::make_shared<MoveTweenPopupAnimation>(Dir::BottonToCenter),
                               {Recorder("Option")});
    Frames(30);
    popups->ExitWithAnimation("Option", {std::string("list")});
    Frames(30);

    // A plain Enter brings no animation of its own, so this closing meets the one left over from
    // before; 31 frames are enough for it to play out.
    popups->Enter("Option", {Recorder("again")});
    popups->ExitWithAnimation("Option", {std::string("replay")});
    Frames(31);

    EXPECT_EQ((Results{"Option:list", "again:replay"}), results);
}

// The callback runs inside the closing animation's own announcement and replaces that very
// animation: it must stay alive until the announcement is over.
TEST_F(PopupAnimationTest, AResultCallbackMayOpenThePopupAgainWithANewAnimation) {
    // Passed to the first opening but not to the one it starts itself, so it runs once. A missing
    // message would be recorded as the word null.
    const Quillfen::Popups::PopupClosedDelegate reopen =
        [&](const std::optional<std::string>& message) {
            results.push_back(message.value_or("null"));
            popups->EnterWithAnimation("Option", std::make_shared<ScaleTweenPopupAnimation>());
        };
    popups->EnterWithAnimation("Option", std::make_shared<ScaleTweenPopupAnimation>(), {reopen});
    Frames(30);
    popups->ExitWithAnimation("Option", {std::string("replay")});
    // The first 30 frames finish the closing and run the callback; the next 30 let the new
    // animation grow to full size.
    Frames(30);
    Frames(30);

    EXPECT_EQ((Results{"replay"}), results);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ((engine::Vector3{1, 1, 1}), popup->content->localScale);
}

TEST_F(PopupAnimationTest, TheMoveDiesWithThePopup) {
    auto animation = Counted(std::make_shared<MoveTweenPopupAnimation>(Dir::LeftToCenter));
    popups->EnterWithAnimation("Option", animation);
    // The test holds both the animation and its sequence, so it is the end of the popup that stops
    // the play, not the release of either.
    engine::SequencePtr sequence = animation->animationSequence;
    Frames(5);
    engine::GameObject::Destroy(popup->gameObject());
    Frames(40);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(0, opened);
}

TEST_F(PopupAnimationTest, APopupWithoutContentOrWithoutAnAnimationIsRefused) {
    popup->content = nullptr;
    EXPECT_THROW(popups->EnterWithAnimation(
                     "Option", std::make_shared<MoveTweenPopupAnimation>(Dir::LeftToCenter)),
                 std::invalid_argument);
    EXPECT_THROW(popups->EnterWithAnimation("Option", std::make_shared<ScaleTweenPopupAnimation>()),
                 std::invalid_argument);
    // Makes sure the popup is closed before the last check, which could otherwise not tell a
    // refusal before opening from an opening left by the calls above.
    popup->Close();

    EXPECT_THROW(popups->EnterWithAnimation("Option", nullptr), std::invalid_argument);
    EXPECT_FALSE(popup->IsShowing()) << "refused before opening";
}

}  // namespace
