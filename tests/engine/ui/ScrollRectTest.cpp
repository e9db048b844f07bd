/*
 * Checks how a scroll rectangle keeps its content within bounds when it is placed, dragged or left
 * gliding. The content is 300 high in a viewport of 100, so its y may run from 0, the top of the
 * list, to 200, the end. Drags go through the input queue one move a frame, and further frames let
 * the spring or the glide finish.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;

// A vertical list: a 100 x 100 viewport at (0, 0) over a 100 x 300 content hung from its top.
class ScrollRectTest : public uitest::UiFixture {
protected:
    ScrollRectTest() {
        GameObject* viewport = MakeImage("viewport", nullptr, {0, 0, 100, 100});
        content = MakeRect("content", viewport, {0, 0, 100, 300});
        auto& t = content->transform();
        // Hung from the upper left corner, the content shows its top at y = 0 and scrolls on as y
        // grows.
        t.anchorMin = t.anchorMax = t.pivot = {0, 1};
        t.anchoredPosition = {};
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    float Y() const { return content->transform().anchoredPosition.y; }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Down(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The last move lands exactly on `to`, and the distance per step sets the speed: 60
            // pixels in 3 steps is 20 a frame.
            Move(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        Up(to);
        Frame();
    }

    GameObject* content;
    ScrollRect* scroll;
};

// The offset is the correction to add: at 250 the content is 50 too far, so it is -50.
TEST_F(ScrollRectTest, TheOffsetBringsContentBackInsideItsBounds) {
    struct Case {
        float y;
        float offset;
    };
    const Case cases[] = {{0, 0}, {200, 0}, {-30, 30}, {250, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        content->transform().anchoredPosition.y = c.y;
        engine.ForceLayout();
        EXPECT_NEAR(c.offset, scroll->CalculateOffset({}).y, 0.01f);
        EXPECT_EQ(0, scroll->CalculateOffset({}).x);
    }
}

TEST_F(ScrollRectTest, DraggingPastTheEndResistsAndSpringsBack) {
    // Without inertia, only the pull back to the bound moves the content after the release.
    scroll->inertia = false;
    Drag({50, 20}, {50, 420}, 20);  // 400 pixels up: 200 more than the list can go
    EXPECT_GT(Y(), 200);
    EXPECT_LT(Y(), 300) << "past the end the content yields less than the finger";
    Frame(60);
    EXPECT_NEAR(200, Y(), 0.01f);
    EXPECT_EQ(0, content->transform().anchoredPosition.x) << "the horizontal axis is off";
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterAQuickDragAndStops) {
    Drag({50, 20}, {50, 80}, 3);
    const float released = Y();
    Frame();
    EXPECT_GT(Y(), released);
    Frame(300);
    // Exactly zero, so the glide must end and not merely fade.
    EXPECT_EQ(Vector2{}, scroll->velocity);
    EXPECT_LE(Y(), 200.01f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnd) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({50, 20}, {50, 420}, 20);
    // Read without waiting, since clamped content never passes the end and has nothing to spring
    // back from.
    EXPECT_NEAR(200, Y(), 0.01f);
}

}  // namespace
