/*
 * Checks how the input controller turns pointer events on the board into its own down, up and drag
 * events, and how it maps between screen points, sides and cells. Some tests queue raw input that
 * a frame then delivers through the engine; others call the handlers directly to create sequences
 * such as a repeated press. Subscribers added in SetUp journal each event, so a test can compare
 * both the order and the pointer ids.
 */
#include "nonogram/controls/InputController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "nonogram/GameController.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::PointerInput;
using engine::Vector2;
using Quillfen::Nonogram::Direction;
using Quillfen::Nonogram::GameController;
using Quillfen::Nonogram::InputController;

// A 400 x 400 board centred on a 576 x 1024 screen: its lower-left corner is (88, 312).
class InputControllerTest : public ::testing::Test {
protected:
    // Half of the space left over on each axis: (576 - 400) / 2 = 88 and (1024 - 400) / 2 = 312.
    static constexpr Vector2 CORNER{88, 312};

    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        gameController = GameObject::Create("Game", canvas)->AddComponent<GameController>();
        gameController->cellSize = 40;
        GameObject* field = GameObject::Create("InputField", canvas);
        field->transform().sizeDelta = {400, 400};
        field->AddComponent<engine::Image>();
        hub = field->AddComponent<InputController>();
        hub->gameController = gameController;
        hub->inputField = &field->transform();
        hub->PointerDownHandler.Add([this](PointerEventData& e) { Record("down", e); });
        hub->PointerUpHandler.Add([this](PointerEventData& e) { Record("up", e); });
        hub->DragHandler.Add([this](PointerEventData& e) { Record("drag", e); });
        engine.Frame(1.0 / 60, nullptr);
    }

    // Takes a point measured from the board's lower-left corner and queues it in screen
    // coordinates. Nothing is delivered until the next Frame().
    void Queue(PointerInput::Type type, int id, Vector2 boardPoint) {
        engine.input.QueuePointer({type, id, CORNER + boardPoint});
    }
    void Frame() { engine.Frame(1.0 / 60, nullptr); }

    struct Event {
        std::string what;
        int pointerId;
        bool operator==(const Event&) const = default;
    };
    void Record(const char* what, const PointerEventData& e) {
        events.push_back({what, e.pointerId});
    }

    engine::Engine engine;
    GameController* gameController = nullptr;
    InputController* hub = nullptr;
    std::vector<Event> events;
};

TEST_F(InputControllerTest, TracksEveryFingerOnTheBoardAndPassesTheirDrags) {
    Queue(PointerInput::Type::Down, 0, {10, 10});
    Queue(PointerInput::Type::Down, 1, {200, 200});
    Frame();
    EXPECT_EQ(2u, hub->PointerCount());
    Queue(PointerInput::Type::Move, 0, {11, 10});
    Queue(PointerInput::Type::Move, 1, {200, 230});
    Frame();
    // Only finger 0 lifts, so finger 1 stays tracked and the count drops to one, not zero.
    Queue(PointerInput::Type::Up, 0, {11, 10});
    Frame();
    EXPECT_EQ(1u, hub->PointerCount());
    const std::vector<Event> expected = {
        {"down", 0}, {"down", 1}, {"drag", 0}, {"drag", 1}, {"up", 0}};
    EXPECT_EQ(expected, events);
}

TEST_F(InputControllerTest, ARepeatedPressIsListedOnceButStillReported) {
    PointerEventData finger;
    // Calling the handler directly allows a second press of the same pointer with no release
    // between.
    finger.pointerId = 3;
    hub->OnPointerDown(finger);
    hub->OnPointerDown(finger);
    EXPECT_EQ(1u, hub->PointerCount());
    const std::vector<Event> expected = {{"down", 3}, {"down", 3}};
    EXPECT_EQ(expected, events);
}

TEST_F(InputControllerTest, AReleaseOfAnUntrackedPointerIsStillReportedButItsDragIsDropped) {
    PointerEventData stranger;
    stranger.pointerId = 7;
    // Drags pass only for pointers whose press was seen, while a release goes out regardless.
    hub->OnDrag(stranger);
    hub->OnPointerUp(stranger);
    const std::vector<Event> expected = {{"up", 7}};
    EXPECT_EQ(expected, events);
}

TEST_F(InputControllerTest, APauseForgetsTheFingersSoTheirDragsStop) {
    PointerEventData finger;
    finger.pointerId = 0;
    hub->OnPointerDown(finger);
    engine.Pause(true);
    EXPECT_EQ(0u, hub->PointerCount());
    // After the pause the finger counts as untracked although it was never lifted: its drag is
    // dropped, but its release still reaches subscribers.
    hub->OnDrag(finger);
    hub->OnPointerUp(finger);
    const std::vector<Event> expected = {{"down", 0}, {"up", 0}};
    EXPECT_EQ(expected, events);
}

TEST_F(InputControllerTest, TheBoardTakesEveryMoveOfAPressAsADrag) {
    Queue(PointerInput::Type::Down, 0, {10, 10});
    // A move of two units in the same frame as the press is enough; no minimum distance holds the
    // drag back.
    Queue(PointerInput::Type::Move, 0, {12, 10});
    Frame();
    const std::vector<Event> expected = {{"down", 0}, {"drag", 0}};
    EXPECT_EQ(expected, events);
}

TEST_F(InputControllerTest, TellsWhetherAPointLiesOnTheBoardAndOnWhichSidesOtherwise) {
    struct Case {
        const char* name;
        Vector2 boardPoint;
        bool contains;
        Direction dir;
    };
    // All edges belong to the board: x = 400 is inside and 401 is to the right. Past a corner,
    // both sides are combined in one value.
    const Case cases[] = {
        {"inside", {200, 200}, true, Direction::None},
        {"lower-left corner", {0, 0}, true, Direction::None},
        {"exact right edge", {400, 200}, true, Direction::None},
        {"exact top edge", {200, 400}, true, Direction::None},
        {"one unit to the left", {-1, 200}, false, Direction::Left},
        {"beyond the right edge", {401, 200}, false, Direction::Right},
        {"below", {200, -1}, false, Direction::Down},
        {"above", {200, 401}, false, Direction::Up},
        {"beyond the upper-left corner", {-5, 405}, false, Direction::Left | Direction::Up},
        {"beyond the lower-right corner", {405, -5}, false, Direction::Right | Direction::Down},
    };
    engine.ForceLayout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a value no case expects, so the call has to write None itself for points
        // inside.
        Direction dir = Direction::All;
        EXPECT_EQ(c.contains, hub->IsContainsMapArea(CORNER + c.boardPoint, dir));
        EXPECT_EQ(c.dir, dir);
    }
}

TEST_F(InputControllerTest, PlacesCellsFromTheInputFieldsLowerLeftCorner) {
    EXPECT_EQ(Vector2(0, 0), hub->CellIndexToInputFieldAnchoredPosition({0, 0}));
    // With cells of 40 units, cell (3, 9) starts at 3 * 40 = 120 and 9 * 40 = 360. The result is
    // relative to the field's corner, so the board's place on the screen does not enter into it.
    EXPECT_EQ(Vector2(120, 360), hub->CellIndexToInputFieldAnchoredPosition({3, 9}));
}

}  // namespace
