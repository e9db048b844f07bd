/*
 * Drives an SdlHost by pushing events into SDL's queue, calling Step so that the host handles
 * them, and then reading the engine's state, the demo's counter or the window's size. The fixture
 * opens a window with the demo running and a temporary data folder. The tests outside it build
 * their own hosts, because they are about opening a window: the stored placement, the environment
 * and a missing video driver. The driver variable must be set before a host is built, and each
 * test ends one host before it builds the next.
 */
#include "engine/backend/sdl/SdlHost.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/demo/EngineDemo.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

constexpr Vector2Int SIZE{360, 640};

// Writes down the pause calls it receives.
class PauseRecorder : public Behaviour {
public:
    // One entry for each call, so a repeated pause shows up as well as a missing one.
    std::vector<bool> calls;

private:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A template, so that the window and the headless host are started by the same steps and their
// pictures can be compared frame for frame.
template <typename Host>
void StartDemo(Host& host) {
    // The scene is loaded by name, so it has to be registered first.
    EngineDemo::Register(host.engine());
    host.engine().LoadScene(EngineDemo::SCENE);
    host.Step(2);
}

// A window on SDL's off-screen video driver, so no display is needed, showing the demo.
class SdlHostTest : public testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<SdlHost>(SdlHost::Options{"test", SIZE, data.Path()});
        StartDemo(*host);
    }
    void TearDown() override { host.reset(); }

    // SDL_PushEvent returns 1 only if the event was queued; 0 means that a filter dropped it.
    // Nothing reaches the host until the next Step.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }
    void PushMouse(Uint32 type, Vector2 screenPoint) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screenPoint.x);
        // SDL counts y down from the top and the engine counts it up from the bottom: in a window
        // 640 high, a point at y = 100 is sent as 540.
        e.button.y = static_cast<int>(host->Size().y - screenPoint.y);
        Push(e);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        // The modifiers and the repeat flag stay zero, so tests that need either fill in the event
        // themselves.
        e.key.keysym.sym = key;
        Push(e);
    }
    std::string Counter() { return host->engine().Find("Counter")->GetComponent<Text>()->text; }
    Vector2 ButtonCentre() {
        return host->engine().Find("Button")->transform().WorldRect().center();
    }

    // Members are destroyed in reverse order, so the folder and the driver variable are still
    // there whenever the host is. TearDown ends the host even before that.
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    TempFolder data;
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostTest, ShowsWhatTheHeadlessHostShows) {
    const auto window = host->Screenshot();
    // The picture taken above outlives its host. The window host is ended before the headless one
    // is built, so the two engines do not exist side by side.
    host.reset();
    HeadlessHost::Options options;
    options.size = SIZE;
    options.dataFolder = data.Path();
    HeadlessHost headless(options);
    StartDemo(headless);
    const auto offscreen = headless.Screenshot();
    ASSERT_EQ(window->Width(), offscreen->Width());
    ASSERT_EQ(window->Height(), offscreen->Height());
    int differing = 0;
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            const Color32 a = window->GetPixel32(x, y), b = offscreen->GetPixel32(x, y);
            // Adds at most one for each pixel, whichever channels differ, and leaves alpha out.
            // Counting gives one failure with a total instead of one for each pixel.
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlHostTest, TheScreenIsTheWindowAndFollowsItsSize) {
    EXPECT_EQ(host->Size(), SIZE);
    EXPECT_EQ(host->engine().screenSize, SIZE);
    const float before = host->engine().Find("Button")->transform().WorldRect().width;
    // Both sides double, so the button doubles too, whether the layout scales by width or by
    // height.
    host->Resize(720, 1280);
    host->Step();
    EXPECT_EQ(host->Size(), Vector2Int(720, 1280));
    EXPECT_FLOAT_EQ(host->engine().Find("Button")->transform().WorldRect().width, 2 * before);
    EXPECT_THROW(host->Resize(0, 10), std::invalid_argument);
}

TEST_F(SdlHostTest, MouseClicksReachTheInterface) {
    PushMouse(SDL_MOUSEBUTTONDOWN, ButtonCentre());
    // The press gets a frame of its own, so the game sees the button held before it is released.
    host->Step();
    PushMouse(SDL_MOUSEBUTTONUP, ButtonCentre());
    host->Step();
    EXPECT_EQ(Counter(), EngineDemo::CounterText(1));
}

TEST_F(SdlHostTest, LosingTheFocusCancelsAPress) {
    PushMouse(SDL_MOUSEBUTTONDOWN, ButtonCentre());
    host->Step();
    // The focus goes between press and release, so the release that follows must not complete a
    // click, and the counter stays at 0.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    host->Step();
    PushMouse(SDL_MOUSEBUTTONUP, ButtonCentre());
    host->Step();
    EXPECT_EQ(Counter(), EngineDemo::CounterText(0));
}

TEST_F(SdlHostTest, MinimisingPausesUntilTheWindowComesBack) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    // Minimising sends two events, and restoring sends two more below, yet the recorder must see
    // one call for each change.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_HIDDEN);
    host->Step();
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
    // Hidden, the loop waits for the window's events rather than drawing.
    EXPECT_TRUE(host->WaitWhileHidden(0.05));
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    host->Step();
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
    // With the window showing again there is nothing to wait for, and false tells the loop to go
    // on drawing.
    EXPECT_FALSE(host->WaitWhileHidden());
}

TEST_F(SdlHostTest, AWindowMadeWiderThanTheLargestScreenKeepsTheScreenWithinIt) {
    EXPECT_THROW(host->Resize(Texture::MAX_SIZE + 1, 100), std::invalid_argument);
    // As a window manager would, past the host's own Resize.
    SDL_Window* window = nullptr;
    // The window's id is not known here and need not be 1, so the low ids are tried in turn. SDL
    // gives no window the id 0.
    for (Uint32 id = 1; window == nullptr && id < 100; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, Texture::MAX_SIZE + 808, 400);
    // The host hears of the new size through this event and takes it up in the Step below.
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    host->Step();
    // Only the width is cut to the limit; the height, which is within it, stays at 400.
    EXPECT_EQ(host->Size(), Vector2Int(Texture::MAX_SIZE, 400));
}

TEST_F(SdlHostTest, ClosingTheWindowAsksTheGameToQuit) {
    EXPECT_FALSE(host->engine().QuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    host->Step();
    EXPECT_TRUE(host->engine().QuitRequested());
}

TEST_F(SdlHostTest, CtrlQQuitsAsClosingTheWindowDoesAndAPlainQGoesToTheGame) {
    SDL_Event q{};
    q.type = SDL_KEYDOWN;
    q.key.keysym.sym = SDLK_q;
    Push(q);
    host->Step();
    EXPECT_FALSE(host->engine().QuitRequested());
    EXPECT_TRUE(host->engine().input.GetKey(KeyCode::Q));
    // The key is released so that the rounds below start without Q held.
    q.type = SDL_KEYUP;
    Push(q);
    host->Step();

    // Left and right Ctrl are separate bits, and each must work without the other.
    for (const Uint16 control : {KMOD_LCTRL, KMOD_RCTRL}) {
        SCOPED_TRACE(control);
        // The event is reused, and its type was left at key up above.
        q.type = SDL_KEYDOWN;
        q.key.keysym.mod = control;
        Push(q);
        host->Step();
        EXPECT_TRUE(host->engine().QuitRequested());
        EXPECT_FALSE(host->engine().input.GetKey(KeyCode::Q)) << "the game never sees it";
        // The quit request of this round would make the next one pass by itself, so each round
        // gets a new host. Without the reset, the new host would be built while the old one still
        // lived.
        host.reset();
        host = std::make_unique<SdlHost>(SdlHost::Options{"test", SIZE, data.Path()});
        StartDemo(*host);
    }
}

TEST_F(SdlHostTest, F11SwitchesFullScreenAndTheGameNeverSeesIt) {
    // Watches the key state every frame, as a game reading the keyboard would.
    bool sawF11 = false;
    class KeyWatcher : public Behaviour {
    public:
        explicit KeyWatcher(bool& saw) : saw(saw) {}

    private:
        void Update() override {
            const Input& input = Engine::Current().input;
            // Once true, it stays true, so a single frame in which the key showed is enough to
            // fail the test.
            saw = saw || input.GetKey(KeyCode::F11) || input.GetKeyDown(KeyCode::F11);
        }
        bool& saw;
    };
    GameObject::Create("Watcher")->AddComponent<KeyWatcher>(sawF11);

    // Press and release arrive in the same step and must switch only once.
    PushKey(SDL_KEYDOWN, SDLK_F11);
    PushKey(SDL_KEYUP, SDLK_F11);
    host->Step();
    EXPECT_TRUE(host->IsFullscreen());
    host->Step();
    EXPECT_EQ(host->Size(), host->engine().screenSize);

    // SDL marks the repeats of a held key with a nonzero repeat field, which PushKey does not set.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_F11;
    repeat.key.repeat = 1;
    Push(repeat);
    host->Step();
    EXPECT_TRUE(host->IsFullscreen()) << "a held key's repeats do not switch back";

    PushKey(SDL_KEYDOWN, SDLK_F11);
    host->Step();
    EXPECT_FALSE(host->IsFullscreen());
    host->Step();
    EXPECT_EQ(host->Size(), SIZE);

    // The driver's `key F11` comes through Key(), and does the same.
    host->Key(KeyCode::F11, true);
    host->Key(KeyCode::F11, false);
    // No Step comes between, so a key given through Key() takes effect at once, unlike a queued
    // event.
    EXPECT_TRUE(host->IsFullscreen());
    host->Step();
    host->Key(KeyCode::F11, true);
    host->Key(KeyCode::F11, false);
    EXPECT_FALSE(host->IsFullscreen());
    host->Step();
    EXPECT_EQ(host->Size(), SIZE);
    EXPECT_FALSE(sawF11);
}

TEST(SdlHostPlacement, TheWindowOpensAsTheLastOneClosed) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    TempFolder data;
    const Vector2Int size{400, 700};
    {
        // The block ends the first host, so the second can learn the size and the full-screen
        // state only from the data folder.
        SdlHost host(SdlHost::Options{"test", size, data.Path()});
        host.ToggleFullscreen();
        host.Step();
    }
    // A size of 0 by 0 asks for the stored one.
    SdlHost host(SdlHost::Options{"test", {0, 0}, data.Path()});
    EXPECT_TRUE(host.IsFullscreen());
    host.ToggleFullscreen();
    host.Step();
    EXPECT_EQ(host.Size(), size) << "leaving full screen goes back to the stored window";
}

TEST(SdlHostPlacement, AGivenSizeWinsOverTheStoredOne) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    TempFolder data;
    {
        // This host leaves both a size and full screen behind, and the given size below must win
        // over both.
        SdlHost host(SdlHost::Options{"test", {400, 700}, data.Path()});
        host.ToggleFullscreen();
    }
    SdlHost host(SdlHost::Options{"test", SIZE, data.Path()});
    EXPECT_FALSE(host.IsFullscreen());
    EXPECT_EQ(host.Size(), SIZE);
}

TEST(SdlHostPlacement, ABadStoredSizeIsIgnoredWithAWarning) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    // The default is taken from a host with an empty data folder, so the test does not have to
    // repeat its value.
    Vector2Int defaultSize;
    {
        TempFolder fresh;
        defaultSize = SdlHost(SdlHost::Options{"test", {0, 0}, fresh.Path()}).Size();
    }
    TempFolder data;
    // The override makes Save write into this test's folder, so it must be set first and cleared
    // before the host is built.
    DataFolder::SetOverride(data.Path());
    WindowPlacement::Save({10, 10, 540, 100000}, false);
    PlayerPrefs::Unload();
    DataFolder::SetOverride({});

    // The warning comes while the host is being built, so the capture has to start before it.
    LogCapture log;
    SdlHost host(SdlHost::Options{"test", {0, 0}, data.Path()});
    EXPECT_EQ(host.Size(), defaultSize);
    EXPECT_TRUE(log.Contains("100000"));
}

// The window opens its input method without the locale's compose table; the variable that
// does it must not outlive the start of the video, nor replace a file the user names.
TEST(SdlHostEnvironment, TheComposeFileVariableIsAsItWasOnceTheWindowIsOpen) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    // nullopt stands for a variable that is not set, which the check below keeps apart from one
    // set to an empty string.
    const std::optional<std::string> cases[] = {std::nullopt, "/home/player/.XCompose"};
    for (const auto& value : cases) {
        SCOPED_TRACE(value.value_or("unset"));
        ScopedEnv composeFile{"XCOMPOSEFILE", value};
        TempFolder data;
        SdlHost host(SdlHost::Options{"test", SIZE, data.Path()});
        const char* now = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(now != nullptr ? std::optional<std::string>(now) : std::nullopt, value);
    }
}

TEST(SdlHostWithoutDisplay, SaysSoInsteadOfCrashing) {
    // SDL knows no driver of this name, so the start of the video fails and the constructor has to
    // throw.
    ScopedEnv video{"SDL_VIDEODRIVER", "no-such-driver"};
    TempFolder data;
    EXPECT_THROW(SdlHost(SdlHost::Options{"test", SIZE, data.Path()}), std::runtime_error);
}

}  // namespace
}  // namespace engine
