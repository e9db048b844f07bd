/*
 * Checks the easing curves by value at chosen points, at both ends, and at the peak of the one
 * that overshoots.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Listed by hand, so a new curve is left out of the end point test until it is added here.
constexpr Ease ALL[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutQuart};

TEST(Ease, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and
    // at 0.75 it mirrors that as 1 - 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::Linear, 0.7f, 0.7f},
        {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.75f, 0.9375f},     {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutBack, 0.75f, 1.0641366f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : ALL) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        // Exact, so a tween that ends lands on its goal without a rounding step.
        EXPECT_EQ(Evaluate(ease, 1), 1);
    }
}

TEST(Ease, OutBackOvershootsByAboutTenPerCentThenSettles) {
    float peak = 0;
    // Sampling in steps of 0.001 finds the peak closely enough for the tolerance.
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace engine
