/*
 * Checks how pointer input finds its object and which events that object receives. The first tests
 * ask RaycastTop directly for the topmost target; the later ones queue pointer events, run a frame
 * and compare the journal that the recorder components write. A journal entry holds the object's
 * name, the event and the pointer's id, so one comparison covers receivers, order and pointers
 * together. Take returns the entries gathered since it was last called, which lets a test check
 * its steps one by one.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Vector2;
using uitest::DragRecorder;
using uitest::HoverRecorder;
using uitest::Journal;
using uitest::PressRecorder;

class EventSystemTest : public uitest::UiFixture {
protected:
    GameObject* RaycastTop(Vector2 at) {
        // Brings the layout up to date first, so objects made or changed a moment ago are hit
        // where they now lie without a frame having to run.
        engine.ForceLayout();
        return engine.eventSystem().RaycastTop(at);
    }
    PressRecorder* Presses(GameObject* o) {
        // Records under the object's own name, which is what the journals below spell out. The
        // recorder is returned so that a test can disable it or change its settings.
        return o->AddComponent<PressRecorder>(journal, o->name);
    }
    DragRecorder* Drags(GameObject* o) { return o->AddComponent<DragRecorder>(journal, o->name); }
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostTargetInDrawingOrder) {
    GameObject* back = MakeImage("back", nullptr, {0, 0, 200, 200});
    GameObject* front = MakeImage("front", nullptr, {100, 100, 200, 200});
    GameObject* child = MakeImage("child", back, {10, 10, 20, 20});
    // Child rectangles are relative to their parent: with front at (100, 100) this one covers 250
    // to 270, around the point (260, 260) tried below.
    GameObject* hidden = MakeImage("hidden", front, {150, 150, 20, 20});
    hidden->SetActive(false);
    GameObject* ghost = MakeImage("ghost", front, {0, 0, 50, 50});
    ghost->GetComponent<engine::Image>()->raycastTarget = false;
    // Covers 120 to 150 on both axes, so the point (120, 120) lies on its corner and inside the
    // ghost as well. The pointer has to pass through both to reach front.
    GameObject* disabled = MakeImage("disabled", front, {20, 20, 30, 30});
    disabled->GetComponent<engine::Image>()->SetEnabled(false);
    // Reaches up to (400, 400), so the cases that expect nothing do lie over an object, just not
    // over one with a graphic.
    MakeRect("bare", front, {0, 0, 300, 300});  // no graphic: never a target
    // A button that grows in from nothing: its rectangle at scale 0 is a point at its centre.
    GameObject* shrunk = MakeImage("shrunk", nullptr, {320, 320, 40, 40});
    shrunk->transform().localScale = {0, 0, 0};

    struct Case {
        const char* name;
        Vector2 at;
        GameObject* hit;
    };
    const Case cases[] = {
        {"only the back image", {50, 50}, back},
        {"a later sibling draws over an earlier one", {150, 150}, front},
        {"a child draws over its parent", {15, 15}, child},
        {"edges count", {300, 300}, front},
        {"an inactive object is skipped", {260, 260}, front},
        {"a graphic with raycastTarget off lets the pointer through", {120, 120}, front},
        {"nothing under the pointer", {400, 400}, nullptr},
        {"a graphic scaled to nothing is not hit at its centre", {340, 340}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hit, RaycastTop(c.at));
    }
}

TEST_F(EventSystemTest, PersistentObjectsLieOverTheActiveScene) {
    GameObject* scene = MakeImage("scene", nullptr, {0, 0, 100, 100});
    GameObject* overlayCanvas = GameObject::Create("Overlay");
    // The overlay needs a canvas of its own, because as a persistent object it stands outside the
    // active scene's tree.
    overlayCanvas->AddComponent<engine::Canvas>();
    GameObject::DontDestroyOnLoad(overlayCanvas);
    GameObject* toast = MakeImage("toast", overlayCanvas, {50, 50, 100, 100});
    // The point lies in both images. The persistent one wins, and next to it the scene below can
    // still be hit.
    EXPECT_EQ(toast, RaycastTop({60, 60}));
    EXPECT_EQ(scene, RaycastTop({10, 10}));
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetThePointerReachWhatIsBehind) {
    GameObject* behind = MakeImage("behind", nullptr, {0, 0, 100, 100});
    GameObject* screen = MakeImage("screen", nullptr, {0, 0, 100, 100});
    GameObject* popup = MakeImage("popup", screen, {40, 40, 20, 20});
    auto* group = screen->AddComponent<CanvasGroup>();

    EXPECT_EQ(screen, RaycastTop({10, 10}));
    group->blocksRaycasts = false;
    EXPECT_EQ(behind, RaycastTop({10, 10}));
    // The popup stands at this point, but the group on its parent makes the whole subtree let the
    // pointer through.
    EXPECT_EQ(behind, RaycastTop({50, 50}));
    // A group that ignores its parents blocks again below them.
    auto* own = popup->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(popup, RaycastTop({50, 50}));
    // A disabled group has no say.
    group->SetEnabled(false);
    EXPECT_EQ(screen, RaycastTop({10, 10}));
}

TEST_F(EventSystemTest, ARectMaskClipsHitsOnItsChildren) {
    GameObject* behind = MakeImage("behind", nullptr, {0, 0, 300, 300});
    GameObject* viewport = MakeRect("viewport", nullptr, {100, 100, 100, 100});
    auto* mask = viewport->AddComponent<engine::RectMask2D>();
    GameObject* item = MakeImage("item", viewport, {-50, 0, 200, 50});
    EXPECT_EQ(item, RaycastTop({150, 120}));
    // The item reaches from x = 50 to 250, but the mask shows only 100 to 200, so at 60 the
    // pointer goes to what lies behind.
    EXPECT_EQ(behind, RaycastTop({60, 120})) << "the part of the item outside the mask";
    mask->SetEnabled(false);
    EXPECT_EQ(item, RaycastTop({60, 120}));
}

// The hit test passes over objects without a mask, a group or a graphic by what GetComponent
// remembers of them; what is added or destroyed after a hit test counts at once.
TEST_F(EventSystemTest, MasksAndGraphicsAddedOrDestroyedAfterAHitTestCountAtOnce) {
    GameObject* behind = MakeImage("behind", nullptr, {0, 0, 300, 300});
    GameObject* viewport = MakeRect("viewport", nullptr, {100, 100, 100, 100});
    GameObject* item = MakeImage("item", viewport, {-50, 0, 200, 50});
    GameObject* cover = MakeRect("cover", nullptr, {250, 250, 50, 50});
    // These two hit tests come before the changes on purpose: they make the system look up the
    // components while they are still absent.
    EXPECT_EQ(item, RaycastTop({60, 120}));
    EXPECT_EQ(behind, RaycastTop({260, 260}));

    auto* mask = viewport->AddComponent<engine::RectMask2D>();
    cover->AddComponent<engine::Image>();
    EXPECT_EQ(behind, RaycastTop({60, 120})) << "a mask added after a hit test";
    EXPECT_EQ(cover, RaycastTop({260, 260})) << "a graphic added after a hit test";

    // No frame runs between the destruction and the next hit test, so the components must stop
    // counting as soon as they are marked, before they are really removed.
    GameObject::Destroy(mask);
    GameObject::Destroy(cover->GetComponent<engine::Image>());
    EXPECT_EQ(item, RaycastTop({60, 120})) << "a mask being destroyed";
    EXPECT_EQ(behind, RaycastTop({260, 260})) << "a graphic being destroyed";
}

TEST_F(EventSystemTest, PressesGoToTheFirstHandlerAboveTheHit) {
    GameObject* button = MakeImage("button", nullptr, {0, 0, 100, 100});
    MakeImage("label", button, {10, 10, 50, 50});
    Presses(button);
    // The point is on the label, which is hit but handles no presses, so the search goes up to its
    // parent.
    Tap({20, 20});
    EXPECT_EQ((Journal{"button.Down(0)", "button.Up(0)", "button.Click(0)"}), Take());
}

TEST_F(EventSystemTest, UpGoesToThePressedObjectButClicksOnlyOverIt) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    GameObject* b = MakeImage("b", nullptr, {200, 0, 100, 100});
    Presses(a);
    Presses(b);
    Down({50, 50});
    Frame();
    Move({250, 50});
    Up({250, 50});
    Frame();
    // The release belongs to the object that took the press, wherever the pointer is by then. It
    // lies over b, which gets neither an Up nor a Click.
    EXPECT_EQ((Journal{"a.Down(0)", "a.Up(0)"}), Take());
}

TEST_F(EventSystemTest, LeavingThePressedObjectCancelsTheClickEvenWhenComingBack) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    Presses(a);
    Down({50, 50});
    // All four events are handled in one frame, so this brief stay outside must be noticed even
    // though the pointer is back before the frame ends.
    Move({150, 50});
    Move({50, 50});
    Up({50, 50});
    Frame();
    EXPECT_EQ((Journal{"a.Down(0)", "a.Up(0)"}), Take());
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndGoToTheObjectThatTookThePress) {
    GameObject* board = MakeImage("board", nullptr, {0, 0, 300, 300});
    Presses(board);
    DragRecorder* drags = Drags(board);
    Down({100, 100});
    Move({104, 100});  // under the threshold: still a tap
    Frame();
    EXPECT_EQ((Journal{"board.Down(0)"}), Take());
    // Thirty units from the press, past the threshold. This single move both begins the drag and
    // gives the first Drag.
    Move({130, 100});
    Move({400, 100});  // off the board: the drag stays with it
    Up({400, 120});
    Frame();
    // The release comes before the end of the drag, and there is no click because the pointer left
    // the board.
    EXPECT_EQ((Journal{"board.BeginDrag(0)", "board.Drag(0)", "board.Drag(0)", "board.Up(0)",
                       "board.EndDrag(0)"}),
              Take());
    EXPECT_EQ((Vector2{100, 100}), drags->last.pressPosition);
    EXPECT_EQ((Vector2{400, 120}), drags->last.position);
    // The release itself moved the pointer by 20. No separate Drag reports that step; it arrives
    // in the data of EndDrag, which is the last event recorded.
    EXPECT_EQ((Vector2{0, 20}), drags->last.delta);
    EXPECT_EQ(board, drags->last.pointerPress.Get());
}

TEST_F(EventSystemTest, ADownHandlerCanAskForDragsFromTheFirstMove) {
    GameObject* board = MakeImage("board", nullptr, {0, 0, 300, 300});
    // The recorder passes this setting on while it handles the press, so even a move of one unit
    // begins a drag.
    Presses(board)->useDragThreshold = false;
    Drags(board);
    Down({100, 100});
    Move({101, 100});
    Frame();
    EXPECT_EQ((Journal{"board.Down(0)", "board.BeginDrag(0)", "board.Drag(0)"}), Take());
}

TEST_F(EventSystemTest, ADragTakenByAnObjectAboveCancelsThePress) {
    GameObject* list = MakeImage("list", nullptr, {0, 0, 300, 300});
    GameObject* item = MakeImage("item", list, {0, 0, 100, 100});
    Drags(list);
    Presses(item);
    Down({50, 50});
    Move({80, 50});
    Up({80, 50});
    Frame();
    // Press and drag look for their handlers separately: the item takes the press, the list above
    // it the drag. When the drag begins on another object the item gets its Up early and without a
    // click, and the real release then only ends the drag.
    EXPECT_EQ((Journal{"item.Down(0)", "list.BeginDrag(0)", "item.Up(0)", "list.Drag(0)",
                       "list.EndDrag(0)"}),
              Take());
}

TEST_F(EventSystemTest, TwoFingersArePressedAndReleasedEachOnItsOwn) {
    GameObject* left = MakeImage("left", nullptr, {0, 0, 100, 100});
    GameObject* right = MakeImage("right", nullptr, {200, 0, 100, 100});
    Presses(left);
    Presses(right);
    Drags(left);
    Down({50, 50}, 0);
    Down({250, 50}, 1);
    Frame();
    EXPECT_TRUE(engine.eventSystem().IsPointerDown(0));
    EXPECT_TRUE(engine.eventSystem().IsPointerDown(1));
    // Still inside the left image, so its press remains good for a click while the other finger
    // lifts in the same frame.
    Move({80, 50}, 0);
    Up({250, 50}, 1);
    Frame();
    Up({80, 50}, 0);
    Frame();
    EXPECT_EQ((Journal{"left.Down(0)", "right.Down(1)", "left.BeginDrag(0)", "left.Drag(0)",
                       "right.Up(1)", "right.Click(1)", "left.Up(0)",
                       // A drag that stays with the pressed object does not stop its click.
                       "left.Click(0)", "left.EndDrag(0)"}),
              Take());
    EXPECT_FALSE(engine.eventSystem().IsPointerDown(0));
}

TEST_F(EventSystemTest, TheMouseIsAPointerOfItsOwn) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    Presses(a);
    Tap({50, 50}, engine::MOUSE_POINTER_ID);
    // The mouse has the id -1, which keeps it apart from fingers, numbered from 0 in these tests.
    EXPECT_EQ((Journal{"a.Down(-1)", "a.Up(-1)", "a.Click(-1)"}), Take());
}

TEST_F(EventSystemTest, ACancelIsAnUpWithoutAClick) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    Presses(a);
    Down({50, 50});
    // Given over the pressed object, where a normal release would have clicked.
    Pointer(engine::PointerInput::Type::Cancel, {50, 50});
    Frame();
    EXPECT_EQ((Journal{"a.Down(0)", "a.Up(0)"}), Take());
}

TEST_F(EventSystemTest, APressHeldAcrossAPauseStillEndsWithItsRelease) {
    // The board's input hub forgets its fingers on pause but still expects their pointer-up.
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    Presses(a);
    Drags(a);
    Down({50, 50});
    Move({80, 50});
    Frame();
    // Drops the entries from before the pause, so the next check shows that pausing and resuming
    // send nothing themselves.
    Take();
    engine.Pause(true);
    engine.Pause(false);
    EXPECT_EQ(Journal{}, Take());
    Move({90, 50});
    Up({90, 50});
    Frame();
    // The drag goes on with Drag and no second BeginDrag, so both the press and the drag have
    // outlived the pause. The pointer never left the image, which is why the click still comes.
    EXPECT_EQ((Journal{"a.Drag(0)", "a.Up(0)", "a.Click(0)", "a.EndDrag(0)"}), Take());
}

TEST_F(EventSystemTest, DestroyingThePressedObjectDuringThePressIsSafe) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    Presses(a);
    Drags(a);
    Down({50, 50});
    Move({80, 50});
    Frame();
    GameObject::Destroy(a);
    // Lets the destruction take effect while the finger is still down. The move and release that
    // follow must find no receiver, so the journal ends with the events from before.
    Frame();
    Move({90, 50});
    Up({90, 50});
    Frame();
    EXPECT_EQ((Journal{"a.Down(0)", "a.BeginDrag(0)", "a.Drag(0)"}), Take());
}

TEST_F(EventSystemTest, HoverFollowsTheMouseAndAFingerEntersAndLeavesWithItsPress) {
    GameObject* a = MakeImage("a", nullptr, {0, 0, 100, 100});
    a->AddComponent<HoverRecorder>(journal, "a");
    const int mouse = engine::MOUSE_POINTER_ID;
    Move({50, 50}, mouse);
    // A move within the same object must not enter it again.
    Move({60, 50}, mouse);
    Move({150, 50}, mouse);
    Frame();
    EXPECT_EQ((Journal{"a.Enter(-1)", "a.Exit(-1)"}), Take());
    Tap({50, 50}, 3);
    // The finger lifts over the object and still leaves it, since a finger hovers only as long as
    // it touches.
    EXPECT_EQ((Journal{"a.Enter(3)", "a.Exit(3)"}), Take());
}

TEST_F(EventSystemTest, DisabledHandlersReceiveNothing) {
    GameObject* parent = MakeImage("parent", nullptr, {0, 0, 100, 100});
    GameObject* child = MakeImage("child", parent, {0, 0, 100, 100});
    Presses(parent);
    // The child's image still takes the hit; only its handler is disabled. The search passes over
    // it and goes on to the parent.
    Presses(child)->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ((Journal{"parent.Down(0)", "parent.Up(0)", "parent.Click(0)"}), Take());
}

}  // namespace
