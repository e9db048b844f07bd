/*
 * Kills a tween halfway through under each combination of the rewind and complete flags, and
 * checks the value it leaves, the callbacks it fired and that it stays dead.
 */
#include "framework/utilities/TweenUtilities.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace {

using Quillfen::TweenUtilities;

TEST(TweenUtilitiesTest, NoTweenIsNothingToDo) {
    engine::Engine e;
    // There is nothing to assert: returning normally on a null tween is the result, even with both
    // flags set.
    TweenUtilities::SafeKillTween(nullptr, true, true);
}

TEST(TweenUtilitiesTest, KillsAfterRewindingOrCompletingAsAsked) {
    struct Case {
        bool rewind, completed;
        float value;
        std::string callbacks;
    };
    // The tween runs from 0 to 10 and is stopped at 5. With both flags the rewind comes first and
    // completion second, so the value ends at 10 and the callbacks arrive in that order.
    const Case cases[] = {
        {false, false, 5, ""},
        {true, false, 0, "rewind "},
        {false, true, 10, "complete "},
        {true, true, 10, "rewind complete "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rewind " << c.rewind << ", completed " << c.completed);
        engine::Engine e;
        float value = 0;
        std::string callbacks;
        engine::TweenPtr tween =
            engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
        // Linear easing is what makes half the duration equal half the value.
        tween->SetEase(engine::Ease::Linear)
            .OnComplete([&] { callbacks += "complete "; })
            .OnRewind([&] { callbacks += "rewind "; });
        for (int i = 0; i < 5; ++i)
            e.Frame(0.1, nullptr);
        ASSERT_NEAR(5, value, 0.01f);

        TweenUtilities::SafeKillTween(tween, c.rewind, c.completed);
        EXPECT_NEAR(c.value, value, 0.01f);
        EXPECT_EQ(c.callbacks, callbacks);
        EXPECT_FALSE(tween->IsActive());
        // One more frame would move the value if the engine were still driving the tween.
        e.Frame(0.1, nullptr);
        EXPECT_NEAR(c.value, value, 0.01f);
    }
}

}  // namespace
