/*
 * Steps a headless host through FrameFaults with components that throw on demand, then checks what
 * reaches the error log and what keeps running afterwards. A test builds its objects with Make,
 * sets their throw flags before the Step that should meet them, and reads the log back through
 * Errors. Resetting the host is what makes the quit hooks run.
 */
#include "engine/backend/FrameFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::LogCapture;

// Counts its hooks, and throws from Start or Update while asked to.
class Faulty : public Behaviour {
public:
    bool throwInStart = false;
    bool throwInUpdate = false;
    int starts = 0;
    int updates = 0;
    std::function<void()> onQuit;

protected:
    void Start() override {
        // Counted before the throw, so a Start that fails still shows as one call.
        ++starts;
        if (throwInStart)
            throw std::runtime_error("cannot start " + gameObject()->name);
    }
    void Update() override {
        ++updates;
        if (throwInUpdate)
            throw std::runtime_error("broken update");
    }
    void OnApplicationQuit() override {
        if (onQuit)
            onQuit();
    }
};

class FrameFaultsTest : public testing::Test {
protected:
    FrameFaultsTest() {
        HeadlessHost::Options options;
        options.size = {64, 48};
        options.dataFolder = data.Path();
        host = std::make_unique<HeadlessHost>(options);
    }
    Faulty* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Faulty>();
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : log.lines) {
            if (line.level == LogLevel::Error)
                errors.push_back(line.text);
        }
        return errors;
    }

    // Built in this order and destroyed in reverse: the folder exists before the constructor body
    // passes its path to the host, and the log outlives the host.
    testing_support::TempFolder data;
    LogCapture log;
    std::unique_ptr<HeadlessHost> host;
    FrameFaults faults;
};

TEST_F(FrameFaultsTest, AFailedStartIsLoggedAndTheOthersStillStartAndUpdate) {
    Faulty* broken = Make("broken");
    broken->throwInStart = true;
    Faulty* after = Make("after");
    faults.Step(*host);
    EXPECT_EQ(Errors(), std::vector<std::string>{"A frame failed: cannot start broken"});
    // The frame ended at the failure; the one queued behind it starts in the next.
    EXPECT_EQ(after->starts, 0);
    faults.Step(*host);
    EXPECT_EQ(after->starts, 1);
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(broken->starts, 1) << "a Start that failed is not run again";
    EXPECT_EQ(broken->updates, 1);
    // The frame that failed counts as well, so two Steps give 2.
    EXPECT_EQ(host->engine().clock.frameCount, 2);
}

TEST_F(FrameFaultsTest, AFaultInEveryFrameIsToldAtEveryTenfoldAndQuittingStillRuns) {
    Faulty* broken = Make("broken");
    broken->throwInUpdate = true;
    bool quit = false;
    broken->onQuit = [&quit] { quit = true; };
    // Of a hundred equal faults only the 1st, 10th and 100th are logged; the other 97 leave no
    // line.
    for (int i = 0; i < 100; ++i)
        faults.Step(*host);
    EXPECT_EQ(broken->updates, 100);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"A frame failed: broken update",
                                        "A frame failed: broken update (10 times now)",
                                        "A frame failed: broken update (100 times now)"}));
    // Another fault is told at once.
    broken->throwInUpdate = false;
    // This object started in the first frame, so the flag no longer does anything here; the error
    // below comes from the new object alone.
    broken->throwInStart = true;
    Make("second")->throwInStart = true;
    faults.Step(*host);
    EXPECT_EQ(Errors().back(), "A frame failed: cannot start second");
    // The quit hook holds a reference to a local of this test, so the host has to go here and not
    // later with the fixture.
    host.reset();
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace engine
