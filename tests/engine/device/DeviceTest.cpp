/*
 * Tests the static Device calls for vibration, toasts, sleep timeout, language and quitting. The
 * fixture installs a recording services object before each test, and the tests read back from it
 * what Device passed on. Toast expiry and quitting also depend on a live Engine, so those tests
 * create one locally and, where time matters, step it frame by frame. Device is reached without an
 * instance, so what is installed there must be reset after each test.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/RecordingDeviceServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::Device;
using engine::Engine;
using engine::SleepTimeout;
using engine::Toast;
using engine::ToastLength;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::Install(services); }
    // Installing null puts the default services back, so the next test does not inherit this
    // recorder.
    void TearDown() override { Device::Install(nullptr); }

    // Frames of 1/64 s add up to exact times, so the ends of a duration are exact too.
    static constexpr double FRAME = 1.0 / 64;
    void Advance(Engine& engine, double seconds) {
        // Adding 0.5 rounds to the nearest whole frame before the cast truncates: 1.5 s gives 96
        // frames, and 2.0 s less one frame gives 127.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i)
            engine.Frame(FRAME, nullptr);
    }

    // GoogleTest builds a new fixture for each test, so the recorded lists start empty. The
    // fixture keeps its own reference to read them after Device has been given the pointer.
    std::shared_ptr<engine::RecordingDeviceServices> services =
        std::make_shared<engine::RecordingDeviceServices>();
};

TEST_F(DeviceTest, VibrationsAreRecordedAndLoggedInOrder) {
    testing_support::LogCapture log;
    Device::PrepareVibration();
    Device::Vibrate(5);
    Device::Vibrate(0);  // nothing to feel
    Device::Vibrate(-3);
    Device::Vibrate(120);
    EXPECT_TRUE(services->vibrationPrepared);
    EXPECT_EQ((std::vector<int>{5, 120}), services->vibrations);
    EXPECT_TRUE(log.Contains("Vibrate 5 ms"));
    EXPECT_TRUE(log.Contains("Vibrate 120 ms"));
    EXPECT_EQ(0, log.Count(engine::LogLevel::Warning));
}

TEST_F(DeviceTest, AToastStaysOnScreenForItsLengthInRealTime) {
    struct Case {
        ToastLength length;
        double seconds;
    };
    for (const Case c : {Case{ToastLength::Short, 2.0}, Case{ToastLength::Long, 3.5}}) {
        SCOPED_TRACE(c.length == ToastLength::Long ? "long" : "short");
        Engine engine;
        engine.clock.timeScale = 0;  // a paused game keeps real time running
        // Running for a second first shows that the length counts from the ShowToast call, not
        // from the start of the engine.
        Advance(engine, 1);
        Device::ShowToast("No hints left.", c.length);
        ASSERT_NE(nullptr, Device::CurrentToast());
        EXPECT_EQ("No hints left.", Device::CurrentToast()->text);
        // Stops one frame short of the end: a short toast is still up after 127 frames and gone
        // after the 128th.
        Advance(engine, c.seconds - FRAME);
        EXPECT_NE(nullptr, Device::CurrentToast());
        Advance(engine, FRAME);
        EXPECT_EQ(nullptr, Device::CurrentToast());
    }
    EXPECT_DOUBLE_EQ(2.0, Toast::DurationOf(ToastLength::Short));
    EXPECT_DOUBLE_EQ(3.5, Toast::DurationOf(ToastLength::Long));
}

TEST_F(DeviceTest, ANewToastReplacesTheOneOnScreenAndStartsItsOwnTime) {
    testing_support::LogCapture log;
    Engine engine;
    Device::ShowToast("first", ToastLength::Short);
    Advance(engine, 1.5);
    Device::ShowToast("second", ToastLength::Short);
    // At 3.0 s the first toast would have ended at 2.0 s, while the second, shown at 1.5 s, lasts
    // until 3.5 s.
    Advance(engine, 1.5);
    ASSERT_NE(nullptr, Device::CurrentToast());
    EXPECT_EQ("second", Device::CurrentToast()->text);
    ASSERT_EQ(2u, services->toasts.size());
    EXPECT_EQ("first", services->toasts[0].text);
    EXPECT_EQ(ToastLength::Short, services->toasts[1].length);
    EXPECT_TRUE(log.Contains("Toast (short): second"));
}

TEST_F(DeviceTest, TheToastOfOneRunIsGoneInTheNext) {
    {
        Engine engine;
        // No frame runs after this, so the toast cannot simply have timed out; the inner scope
        // destroys its engine before the next one is built.
        Device::ShowToast("from the last run", ToastLength::Long);
    }
    Engine next;
    EXPECT_EQ(nullptr, Device::CurrentToast());
}

TEST_F(DeviceTest, AToastWithNoEngineIsOnlyRecorded) {
    Device::ShowToast("early", ToastLength::Short);
    EXPECT_EQ(1u, services->toasts.size());
    Engine engine;
    EXPECT_EQ(nullptr, Device::CurrentToast());
}

TEST_F(DeviceTest, SleepTimeOutAndLanguageGoToTheInstalledServices) {
    Device::SetSleepTimeout(SleepTimeout::NeverSleep);
    Device::SetSleepTimeout(SleepTimeout::SystemSetting);
    EXPECT_EQ((std::vector<SleepTimeout>{SleepTimeout::NeverSleep, SleepTimeout::SystemSetting}),
              services->sleepTimeouts);
    services->preferredLanguages = {engine::SystemLanguage::Korean};
    EXPECT_EQ(engine::SystemLanguage::Korean, Device::GetSystemLanguage());
}

TEST_F(DeviceTest, TheDefaultServicesTakeTheLanguageFromTheLocale) {
    // These three variables take precedence over LANG in the usual locale lookup, so a value set
    // on the host could otherwise hide the Korean one.
    testing_support::ScopedEnv language("LANGUAGE", std::nullopt);
    testing_support::ScopedEnv all("LC_ALL", std::nullopt);
    testing_support::ScopedEnv messages("LC_MESSAGES", std::nullopt);
    testing_support::ScopedEnv lang("LANG", "ko_KR.UTF-8");
    Device::Install(nullptr);
    EXPECT_EQ(engine::SystemLanguage::Korean, Device::GetSystemLanguage());
}

TEST_F(DeviceTest, QuitAsksTheRunningEngine) {
    Engine engine;
    EXPECT_FALSE(engine.QuitRequested());
    Device::Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(DeviceTest, QuitWithoutAnEngineOnlyWarns) {
    testing_support::LogCapture log;
    Device::Quit();
    EXPECT_EQ(1, log.Count(engine::LogLevel::Warning));
}

}  // namespace
