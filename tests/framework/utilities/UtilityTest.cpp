/*
 * Exercises a set of independent helpers: weighted and uniform random choice, angles and sides
 * between vectors, camera size, the system clock and the primary pointer. Chance is removed by
 * passing in the random source, and time by reading the clock around the call. The pointer test
 * needs the engine, because events are queued first and seen by the helpers after the next frame.
 */
#include "framework/utilities/Utility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::Vector3;
using Quillfen::Utility;

// A random source that always draws the same value: draw / 100 as a value in 0..1.
struct FixedDraw {
    using result_type = uint32_t;
    // These bounds let the standard library treat the struct as a generator, and fix the scale on
    // which a draw is turned into a fraction.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 100; }
    result_type draw;
    result_type operator()() { return draw; }
};

TEST(UtilityTest, RandomChooseWalksTheWeights) {
    struct Case {
        std::vector<float> weights;
        uint32_t draw;
        int index;
    };
    const Case cases[] = {
        {{1, 1, 2}, 0, 0},  {{1, 1, 2}, 24, 0},  {{1, 1, 2}, 25, 1},
        {{1, 1, 2}, 50, 2}, {{1, 1, 2}, 100, 2},  // a draw of 1 reaches no index: the last
        {{0, 0}, 0, 1},     {{0, 0}, 50, 1},     {{0, 0}, 100, 1},
        {{0, 3, 0}, 0, 1},  {{5}, 100, 0},       {{}, 50, -1},
    };
    // The draw is scaled to the total weight and the weights are taken off it in turn. For {1, 1,
    // 2} a draw of 25 gives 0.25 * 4 = 1, which is not below the first weight, so index 1 is
    // chosen; 24 gives 0.96 and stays at index 0. A zero weight is passed over even at a draw of
    // 0, and if all are zero the last index is returned. An empty list gives -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.weights.size());
        FixedDraw random{c.draw};
        EXPECT_EQ(c.index, Utility::RandomChoose(c.weights, random));
    }
}

TEST(UtilityTest, RandomValueFromDrawsEveryElementAndRefusesNone) {
    const std::vector<char> values{'a', 'b', 'c'};
    // The fixed seed makes the run repeatable, and 200 draws from three values leave practically
    // no chance of missing one.
    std::mt19937 random(3);
    std::set<char> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Utility::RandomValueFrom(values, random));
    EXPECT_EQ((std::set<char>{'a', 'b', 'c'}), seen);
    // Without elements there is no value to return, so this throws where RandomChoose answers -1.
    EXPECT_THROW(Utility::RandomValueFrom(std::vector<int>{}), std::invalid_argument);
}

TEST(UtilityTest, AnglesBetweenVectors) {
    struct Case {
        Vector3 a, b;
        float angle180, angle360;
        bool front;
    };
    const Vector3 forward{0, 0, 1};
    const Case cases[] = {
        {forward, {1, 0, 0}, 90, 90, true},
        {forward, {-1, 0, 0}, 90, 270, true},
        {forward, {0, 0, -3}, 180, 180, false},
        {forward, {1, 0, -1}, 135, 135, false},
        {forward, {-1, 0, -1}, 135, 225, false},
        {forward, forward, 0, 0, true},
        {forward, {0, 0, 0}, 0, 0, true},
        {forward, {-0.01f, 0, 1}, 0.573f, 359.427f, true},
        // Too close to measure on the negative side: 360 - 0 wraps round to 0, never 360.
        {forward, {-1e-7f, 0, 1}, 0, 0, true},
    };
    // The full-circle angle equals the half-circle one on the positive x side and is 360 minus it
    // on the negative side: 90 becomes 270 and 135 becomes 225. Exactly 90 degrees still counts as
    // in front, and so does a zero vector, whose angle is reported as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << ", " << c.b.y << ", " << c.b.z);
        EXPECT_NEAR(c.angle180, Utility::Vector3AngleWith180(c.a, c.b), 0.01f);
        EXPECT_NEAR(c.angle360, Utility::Vector3AngleWith360(c.a, c.b), 0.01f);
        EXPECT_EQ(c.front, Utility::IsFront(c.a, c.b));
    }
}

TEST(UtilityTest, AngleDirIsTheSideAroundUp) {
    const Vector3 up{0, 1, 0}, forward{0, 0, 1};
    EXPECT_EQ(1, Utility::AngleDir(forward, {1, 0, 0}, up));
    EXPECT_EQ(-1, Utility::AngleDir(forward, {-1, 0, 0}, up));
    EXPECT_EQ(0, Utility::AngleDir(forward, {0, 0, 2}, up));
    // Turning the up vector over swaps left and right, so the same target changes sign.
    EXPECT_EQ(-1, Utility::AngleDir(forward, {1, 0, 0}, {0, -1, 0}));
}

TEST(UtilityTest, WorldSizeOfACamera) {
    engine::Engine e;
    e.screenSize = {1080, 1920};
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so 5 gives a height of 10 and a width of
    // 10 * 1080 / 1920 = 5.625.
    camera->orthographicSize = 5;
    EXPECT_FLOAT_EQ(5.625f, Utility::WorldWidth(*camera));
    EXPECT_FLOAT_EQ(10, Utility::WorldHeight(*camera));
}

TEST(UtilityTest, SystemTimeIsMillisecondsOfTheSystemClock) {
    using namespace std::chrono;
    // The clock is read on both sides with fractions of a millisecond kept, so a result cut to
    // whole milliseconds could fall below this value.
    const double before =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    const double now = Utility::SystemTimeInMilliseconds();
    const double after =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now);
    EXPECT_GE(after, now);
}

class PrimaryPointerTest : public testing::Test {
protected:
    void Pointer(engine::PointerInput::Type type, int id, engine::Vector2 at) {
        engine::PointerInput p;
        p.type = type;
        p.pointerId = id;
        p.position = at;
        engine.input.QueuePointer(p);
    }
    void Frame() { engine.Frame(1.0 / 60, nullptr); }
    engine::Engine engine;
};

TEST_F(PrimaryPointerTest, FollowsTheFirstFingerFromDownToUp) {
    using Type = engine::PointerInput::Type;
    Frame();
    EXPECT_EQ(engine::Vector2(), Utility::MousePosition());
    EXPECT_FALSE(Utility::MouseDown());

    Pointer(Type::Down, 0, {10, 20});
    Frame();
    EXPECT_TRUE(Utility::MouseDown());
    EXPECT_FALSE(Utility::MouseUp());
    EXPECT_EQ(engine::Vector2(10, 20), Utility::MousePosition());

    Pointer(Type::Down, 1, {90, 90});  // a second finger does not take over
    Pointer(Type::Move, 0, {12, 22});
    Frame();
    // MouseDown holds for the frame of the first press alone; the second finger's press in this
    // frame does not raise it again.
    EXPECT_FALSE(Utility::MouseDown());
    EXPECT_EQ(engine::Vector2(12, 22), Utility::MousePosition());

    Pointer(Type::Up, 0, {14, 24});
    Frame();
    EXPECT_TRUE(Utility::MouseUp());
    // The position is still reported in the frame of the release and returns to zero one frame
    // later, so code that reacts to MouseUp can read where it happened.
    EXPECT_EQ(engine::Vector2(14, 24), Utility::MousePosition());

    Frame();
    EXPECT_FALSE(Utility::MouseUp());
    EXPECT_EQ(engine::Vector2(), Utility::MousePosition());
}

}  // namespace
