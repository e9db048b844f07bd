#include "engine/RunLocal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"

namespace engine {
namespace {

// Class-level state as the game keeps it: static, one slot per kind of value.
RunLocal<bool> flag = false;
RunLocal<std::string> name{"Title"};
RunLocal<std::optional<float>> width;
RunLocal<Event<int>> changed;
RunLocal<int> touchedByAReset = 0;

// Held by a slot; going with that slot's reset, it changes another slot.
struct TouchesOnItsWay {
    ~TouchesOnItsWay() { touchedByAReset = 7; }
};
RunLocal<std::shared_ptr<TouchesOnItsWay>> holder;

class RunLocalTest : public testing::Test {
protected:
    static void ChangeEverySlot() {
        flag = true;
        name = "NormalStageSelect";
        width = 576.0f;
        changed->Add([](int) {});
    }
    static void ExpectInitialValues() {
        EXPECT_FALSE(flag);
        EXPECT_EQ(name, "Title");
        EXPECT_FALSE(width.Get().has_value());
        EXPECT_TRUE(changed.Get().Empty());
    }
};

TEST_F(RunLocalTest, WhatARunChangedIsBackToItsInitialValueInEveryNextRun) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        auto engine = std::make_unique<Engine>();
        ExpectInitialValues();
        // Changed many times within a run, and read in between.
        for (int i = 0; i < 3; ++i) {
            ChangeEverySlot();
            EXPECT_TRUE(flag);
        }
        EXPECT_EQ(name, "NormalStageSelect");
        EXPECT_EQ(changed.Get().Count(), 3u);
        engine.reset();
        ExpectInitialValues();
    }
}

TEST_F(RunLocalTest, AChangeMadeWhileNoEngineRunsBelongsToNoRun) {
    flag = true;
    {
        Engine run;
        EXPECT_TRUE(flag);
    }
    EXPECT_TRUE(flag) << "read, never changed, in that run";
    {
        Engine run;
        flag = true;
    }
    EXPECT_FALSE(flag);
}

TEST_F(RunLocalTest, AValueChangedByAnotherValuesResetIsResetToo) {
    {
        Engine run;
        holder = std::make_shared<TouchesOnItsWay>();
    }
    EXPECT_EQ(holder.Get(), nullptr);
    EXPECT_EQ(touchedByAReset, 0) << "changed while the run ended, so it went back as well";
}

}  // namespace
}  // namespace engine
