/*
 * Drives the demo scene through text commands and checks the JSON answers together with their
 * effect on the game. The fixture loads the scene in a headless host and runs one frame, so each
 * test starts at frame 1. Ask sends one command and parses its single answer line; Object and
 * Frame look past the driver's text at the engine itself. Input commands only queue their events,
 * so most interaction tests send a command, run a frame with "frames 1", and then look at the
 * counter or at a probe component.
 */
#include "engine/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Png.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/demo/EngineDemo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Json = Driver::Json;
using testing_support::TempFolder;

// Does what a test asks of it in every Update.
class Probe : public Behaviour {
public:
    // May stay empty: Update tests it first, because calling an empty std::function throws.
    std::function<void()> update;

private:
    void Update() override {
        if (update)
            update();
    }
};

// Remembers the pointer and the button of the last press that reached its object.
class PressRecorder : public Behaviour, public IPointerDownHandler {
public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;

    void OnPointerDown(PointerEventData& eventData) override {
        pointerId = eventData.pointerId;
        button = eventData.button;
    }
};

// The demo scene under the headless host, steered through a driver that writes to a string.
class DriverTest : public testing::Test {
protected:
    // The demo is registered before its scene is loaded by name. The one Step gives the scene its
    // first frame, which is why tests that count absolute frames start from 1.
    DriverTest() : host(Options(data.Path())) {
        EngineDemo::Register(host.engine());
        host.engine().LoadScene(EngineDemo::SCENE);
        host.Step();
    }

    // Tests rely on this size: 960 turns heights around, and the resize test doubles both sides.
    static HeadlessHost::Options Options(const std::filesystem::path& folder) {
        HeadlessHost::Options options;
        options.size = {540, 960};
        options.dataFolder = folder;
        return options;
    }

    // The one answer line of a command, parsed.
    Json Ask(std::string_view line) {
        // Emptied first, so that the text read back belongs to this command alone. The count of
        // line ends then catches a command that answers twice or not at all, and the parse catches
        // one that is not JSON.
        out.str("");
        driver.Execute(line);
        const std::string text = out.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        return Json::parse(text);
    }
    std::string TextOf(std::string_view path) { return Ask("find " + std::string(path))["text"]; }
    int64_t Frame() { return host.engine().clock.frameCount; }
    GameObject* Object(const std::string& path) { return driver.Resolve(path); }

    // The order of these members matters. The host is built from the folder's path and the driver
    // from the host and the stream, so each must be declared after what it uses; destruction then
    // runs the other way round.
    TempFolder data;
    HeadlessHost host;
    std::ostringstream out;
    Driver driver{host, out};
};

TEST_F(DriverTest, FindReportsStateWithTheRectangleFromTheTopLeft) {
    const Json button = Ask("find Canvas/Button");
    ASSERT_TRUE(button["ok"]) << button;
    EXPECT_EQ(button["path"], "Canvas/Button");
    EXPECT_EQ(button["active"], true);
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["alpha"], 1.0);
    // A button answers with the text of its label.
    EXPECT_EQ(button["text"], EngineDemo::BUTTON_LABEL);

    const Rect world = Object("Canvas/Button")->transform().WorldRect();
    const Json rect = button["rect"];
    EXPECT_NEAR(rect[0].get<double>(), world.x, 1e-3);
    // The driver measures y downwards from the top, WorldRect upwards from the bottom. The top
    // edge in the answer is therefore the screen height less yMax: an object with yMax 300 would
    // be reported at 660.
    EXPECT_NEAR(rect[1].get<double>(), 960 - world.yMax(), 1e-3);
    EXPECT_NEAR(rect[2].get<double>(), world.width, 1e-3);
    EXPECT_NEAR(rect[3].get<double>(), world.height, 1e-3);

    const Json counter = Ask("find Counter");
    EXPECT_EQ(counter["text"], EngineDemo::CounterText(0));
    // Null rather than false: the counter is nothing one could interact with, which differs from a
    // button that is switched off.
    EXPECT_TRUE(counter["interactable"].is_null());
}

TEST_F(DriverTest, AlphaIsWhatTheGroupsAndTheColourLeave) {
    GameObject* title = Object("Canvas/Title");
    // Two groups at 0.5, one on the title and one on its parent, multiply to 0.25 as long as the
    // title's own colour is opaque. These values are exact in binary, so the comparison needs no
    // tolerance.
    title->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Object("Canvas")->AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(Ask("find Title")["alpha"], 0.25);
}

TEST_F(DriverTest, ASingleNameFindsTheShallowestActiveObjectOfThatName) {
    // Lies two levels below Canvas/Counter, so the two namesakes differ in depth and the shallower
    // one must win while both are active.
    GameObject* deep = GameObject::Create("Counter", Object("Canvas/Button/Label"));
    EXPECT_EQ(Ask("find Counter")["path"], "Canvas/Counter");

    Object("Canvas/Counter")->SetActive(false);
    EXPECT_EQ(Ask("find Counter")["path"], "Canvas/Button/Label/Counter");

    // With none active, the first one still answers, inactive.
    deep->SetActive(false);
    const Json found = Ask("find Counter");
    EXPECT_EQ(found["path"], "Canvas/Counter");
    EXPECT_EQ(found["active"], false);
}

TEST_F(DriverTest, APathPrefersAnActiveObjectAmongNamesakes) {
    GameObject* canvas = Object("Canvas");
    GameObject* first = GameObject::Create("Twin", canvas);
    GameObject* second = GameObject::Create("Twin", canvas);
    GameObject::Create("Inner", second);
    first->SetActive(false);
    // The first twin comes earlier among the children but is hidden, so the order of siblings
    // decides only between objects that are equally active.
    EXPECT_EQ(Object("Canvas/Twin"), second);
    // Only the second twin has the child, whichever twin is active.
    second->SetActive(false);
    first->SetActive(true);
    // The preference for active objects must not settle the path too early. The first twin is now
    // the active one but has no child, so the search has to go on into the hidden second twin to
    // find Inner.
    EXPECT_EQ(Object("Canvas/Twin/Inner"), second->GetChild(0));
}

TEST_F(DriverTest, APathMayStartAtAnyObject) {
    GameObject* panel = GameObject::Create("Panel", Object("Canvas/Button"));
    GameObject* close = GameObject::Create("Close", panel);
    // A second panel deeper down, with a close button of its own.
    GameObject* deepPanel = GameObject::Create("Panel", Object("Canvas/Button/Label"));
    // Both panels hold a Close, at Canvas/Button/Panel/Close and one level further down under
    // Label. "Panel/Close" fits both, while "Label/Panel/Close" fits only this one.
    GameObject* deepClose = GameObject::Create("Close", deepPanel);

    EXPECT_EQ(Object("Button/Label"), Object("Canvas/Button/Label"));
    EXPECT_EQ(Object("Button/Panel/Close"), close);
    EXPECT_EQ(Object("Panel/Close"), close) << "the shallowest first";
    EXPECT_EQ(Ask("find Label/Panel/Close")["path"], "Canvas/Button/Label/Panel/Close");
    // An active object anywhere goes before a hidden one nearer the root.
    panel->SetActive(false);
    // Only the panel was switched off; the flag of its Close is still on. The search must
    // therefore judge activity through the parents as well, or it would still answer with the
    // shallower one.
    EXPECT_EQ(Object("Panel/Close"), deepClose);
    deepPanel->SetActive(false);
    EXPECT_EQ(Object("Panel/Close"), close) << "with none active, the shallowest hidden one";
    EXPECT_EQ(Object("Panel/Nothing"), nullptr);
    EXPECT_EQ(Object("Close/Panel"), nullptr) << "later names go down, never up";
}

TEST_F(DriverTest, TapClicksTheButtonInTheNextFrame) {
    const int64_t before = Frame();
    const Json tap = Ask("tap Canvas/Button");
    ASSERT_TRUE(tap["ok"]) << tap;
    // The answer names the object that will receive the press, worked out when the command is
    // given and before any frame has run.
    EXPECT_EQ(tap["hit"], "Canvas/Button");
    // Tapping takes no time of its own.
    EXPECT_EQ(Frame(), before);
    // The press and the release are only queued so far, so the counter stands at its old value
    // until a frame handles them.
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(0));

    Ask("frames 1");
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(1));
    // The label takes no hits; the button under it does.
    EXPECT_EQ(Ask("tap Label")["hit"], "Canvas/Button");
    Ask("frames 1");
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(2));
}

TEST_F(DriverTest, TapSaysWhatCoversTheObject) {
    GameObject* cover = GameObject::Create("Cover", Object("Canvas"));
    cover->transform().SetStretch();
    // A fully transparent image still takes hits. Being the canvas's newest child and stretched
    // over it, the cover lies above the button.
    cover->AddComponent<Image>()->color = Color::Clear();
    const Json tap = Ask("tap Button");
    // A covered target is still tapped: the answer names the cover, and the counter below shows
    // that the click did not reach the button.
    EXPECT_EQ(tap["hit"], "Canvas/Cover");
    Ask("frames 1");
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(0));
}

TEST_F(DriverTest, TapRefusesWhatCannotBeTapped) {
    Object("Canvas/Title")->SetActive(false);
    // Far above the 960 pixel high screen, while the object itself stays active, so this case
    // reaches the screen check and not the activity check.
    Object("Canvas/Picture")->transform().anchoredPosition = {0, 5000};
    // A button that grows in from nothing cannot be seen, nor tapped, near its start.
    Object("Canvas/Button")->transform().localScale = {0.001f, 0.001f, 1};
    const struct {
        const char* command;
        const char* error;
    } cases[] = {{"tap Canvas/Title", "not active"},
                 {"tap Canvas/Picture", "off the screen"},
                 {"tap Canvas/Button", "less than a pixel"},
                 {"tap Canvas/Nothing", "no object"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const Json answer = Ask(c.command);
        EXPECT_EQ(answer["ok"], false);
        // The error only has to contain the phrase, so its remaining wording is free to change.
        EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos) << answer;
    }
}

TEST_F(DriverTest, PointerCommandsPressAndDrag) {
    const Json rect = Ask("find Button")["rect"];
    // The centre is taken from the reported rectangle, because pointer commands use the same
    // coordinates from the top left. No turning around of y is needed here.
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y);

    // A finger pressing and lifting on the button clicks it.
    Ask("down 3" + at);
    Ask("frames 1");
    Ask("up 3" + at);
    Ask("frames 1");
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(1));

    // One that slides off before lifting does not.
    Ask("down 0" + at);
    Ask("frames 1");
    // Near the top left corner and off the button. The finger also lifts there, so the button gets
    // its press but no click.
    Ask("move 0 10 10");
    Ask("frames 1");
    Ask("up 0 10 10");
    Ask("frames 1");
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(1));
}

// As the window's mouse has them: -1 the left button, -2 the right, -3 the middle; fingers
// press as the left button does.
TEST_F(DriverTest, ThePointerIdNamesTheMouseButton) {
    GameObject* canvas = Object("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* cover = GameObject::Create("Cover", canvas);
    cover->transform().SetStretch();
    cover->AddComponent<Image>()->color = Color::Clear();
    // Sits on a stretched cover, so the press at (100, 100) reaches it wherever the demo places
    // its own objects.
    auto* recorder = cover->AddComponent<PressRecorder>();
    struct Case {
        int id;
        PointerButton button;
    };
    for (const Case c : {Case{-1, PointerButton::Left}, Case{-2, PointerButton::Right},
                         Case{-3, PointerButton::Middle}, Case{0, PointerButton::Left}}) {
        SCOPED_TRACE(c.id);
        recorder->button = PointerButton::Left;
        const std::string id = std::to_string(c.id);
        Ask("down " + id + " 100 100");
        Ask("frames 1");
        Ask("up " + id + " 100 100");
        Ask("frames 1");
        // This check proves that a press arrived in the current case, since neighbouring cases
        // differ in their id and the recorder starts at 0 where the first case expects -1. The
        // button alone would not show it: for the left button it equals the value set before the
        // press.
        EXPECT_EQ(recorder->pointerId, c.id);
        EXPECT_EQ(recorder->button, c.button);
    }
}

TEST_F(DriverTest, KeysReachKeysDownInTheNextFrame) {
    bool escapeDown = false;
    GameObject::Create("Probe")->AddComponent<Probe>()->update = [&] {
        // Keeps the flag once it is set, because GetKeyDown holds only for the frame in which the
        // key goes down.
        escapeDown = escapeDown || host.engine().input.GetKeyDown(KeyCode::Escape);
    };
    // Lets the probe run a frame without the key, so the flag can only come from the command.
    Ask("frames 1");
    EXPECT_TRUE(Ask("key escape")["ok"]);
    EXPECT_FALSE(escapeDown);
    Ask("frames 1");
    EXPECT_TRUE(escapeDown);
    // One key command is both press and release. After a single frame the key counts as having
    // gone down and is no longer held.
    EXPECT_FALSE(host.engine().input.GetKey(KeyCode::Escape));
}

TEST_F(DriverTest, KeyF11SwitchesFullScreenAsTheKeyDoesAndTheGameNeverSeesIt) {
    bool sawF11 = false;
    GameObject::Create("Probe")->AddComponent<Probe>()->update = [&] {
        const Input& input = host.engine().input;
        // Held and newly pressed are both watched, since either would let the game notice the key.
        sawF11 = sawF11 || input.GetKey(KeyCode::F11) || input.GetKeyDown(KeyCode::F11);
    };
    const Json before = Ask("find Button")["rect"];
    EXPECT_TRUE(Ask("key F11")["ok"]);
    // The switch happens within the command itself, before a frame has run.
    EXPECT_TRUE(host.IsFullscreen());
    EXPECT_EQ(Ask("frames 1")["ok"], true);
    // The fixture leaves the display size at its default, so a freshly made Options holds the size
    // expected in full screen.
    EXPECT_EQ(host.Size(), HeadlessHost::Options{}.display);
    EXPECT_NE(Ask("find Button")["rect"], before) << "the interface fits the display";
    // Key names are accepted in either case: "F11" switched to full screen and "f11" switches
    // back, to the same size and the same button rectangle as before.
    Ask("key f11");
    Ask("frames 1");
    EXPECT_FALSE(host.IsFullscreen());
    EXPECT_EQ(host.Size(), (Vector2Int{540, 960}));
    EXPECT_EQ(Ask("find Button")["rect"], before);
    EXPECT_FALSE(sawF11);
}

TEST_F(DriverTest, OnlyFramesAndWaitMoveTime) {
    int frames = 0;
    // Called once for each frame, whether "frames" or "wait" ran it. The count goes on across both
    // commands: 3 after the first, 3 + 30 = 33 after the second.
    driver.afterFrame = [&] { ++frames; };
    const int64_t start = Frame();
    for (const char* command : {"find Button", "tap Button", "key A", "tree", "down 1 5 5"}) {
        SCOPED_TRACE(command);
        Ask(command);
        EXPECT_EQ(Frame(), start);
    }
    const Json three = Ask("frames 3");
    EXPECT_EQ(three["frame"], start + 3);
    EXPECT_EQ(frames, 3);
    const double time = three["time"];
    // Half a second at 1/60 s a frame is exactly 30 frames.
    const Json waited = Ask("wait 0.5");
    EXPECT_EQ(waited["frame"], start + 33);
    EXPECT_NEAR(waited["time"].get<double>() - time, 0.5, 1e-6);
    EXPECT_EQ(frames, 33);
    // Zero is a valid count: it runs nothing and answers with the current frame.
    EXPECT_EQ(Ask("frames 0")["frame"], start + 33);
}

TEST_F(DriverTest, ShotWritesWhatIsOnScreen) {
    const auto file = data / "shot.png";
    const Json shot = Ask("shot " + file.string());
    ASSERT_TRUE(shot["ok"]) << shot;
    EXPECT_EQ(shot["size"], Json::array({540, 960}));
    const auto bytes = Files::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    const auto written = Png::Decode(*bytes);
    // Taken without a frame in between, so the file and this image show the same state of the
    // game.
    const auto screen = host.Screenshot();
    // The sizes must be known to agree before the pixels are compared: std::equal with three
    // iterators reads as many elements from the second range as the first one has.
    ASSERT_EQ(written->Width(), screen->Width());
    ASSERT_EQ(written->Height(), screen->Height());
    // Only red, green and blue are compared; alpha may differ between the file and the screen.
    EXPECT_TRUE(std::equal(
        written->Pixels32().begin(), written->Pixels32().end(), screen->Pixels32().begin(),
        [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }));

    // The folder does not exist, and the command must answer with an error instead of creating it.
    const Json failed = Ask("shot " + (data / "missing" / "shot.png").string());
    EXPECT_EQ(failed["ok"], false);
}

TEST_F(DriverTest, TreeListsTheLoadedScenesWithTheirObjects) {
    Object("Canvas/Picture")->SetActive(false);
    const Json tree = Ask("tree");
    ASSERT_TRUE(tree["ok"]) << tree;
    ASSERT_EQ(tree["scenes"].size(), 2u);
    EXPECT_EQ(tree["scenes"][0]["name"], EngineDemo::SCENE);
    EXPECT_EQ(tree["scenes"][1]["name"], "DontDestroyOnLoad");
    const Json canvas = tree["scenes"][0]["objects"][0];
    EXPECT_EQ(canvas["name"], "Canvas");
    const Json& children = canvas["children"];
    // Returns a copy of the first child with that name. A missing name is recorded as a failure
    // and gives a null value, which then fails the comparisons as well.
    auto child = [&](const std::string& name) {
        for (const Json& c : children) {
            if (c["name"] == name)
                return c;
        }
        ADD_FAILURE() << "no " << name << " in " << children;
        return Json();
    };
    EXPECT_EQ(child("Picture")["active"], false);
    EXPECT_EQ(child("Title")["text"], EngineDemo::TITLE);
    const Json button = child("Button");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["children"][0]["name"], "Label");
    // Both commands must describe an object alike, so a rectangle read from the tree can be used
    // for pointer commands too.
    EXPECT_EQ(button["rect"], Ask("find Button")["rect"]);
}

TEST_F(DriverTest, ResizeRefitsTheInterface) {
    const Json before = Ask("find Button")["rect"];
    const Json resized = Ask("resize 1080 1920");
    ASSERT_TRUE(resized["ok"]) << resized;
    EXPECT_EQ(resized["size"], Json::array({1080, 1920}));
    const Json after = Ask("find Button")["rect"];
    // 540 x 960 to 1080 x 1920 keeps the proportions, so position and size all grow by exactly 2.
    // No frame is run in between: "find" must see the new layout straight after the resize.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(after[i].get<double>(), 2 * before[i].get<double>(), 1e-3) << i;
}

TEST_F(DriverTest, BadCommandsAreAnsweredWithErrors) {
    // Covers unknown commands, missing or surplus arguments, numbers that are negative,
    // fractional, too large or not finite, and paths with an empty name. Commands are matched by
    // case, so "FRAMES 1" is refused although key names are not so strict. "quit now" must be
    // refused without ending the run.
    const char* commands[] = {
        "jump",           "FRAMES 1",   "frames",      "frames -1",        "frames 1.5",
        "frames 2000000", "frames 1 2", "wait",        "wait -1",          "wait nan",
        "wait 1e9",       "find",       "find Nope",   "find Canvas/Nope", "find Canvas//Button",
        "find /Canvas",   "tap Nope",   "down 1 2",    "down a 2 3",       "move 1 2 inf",
        "up 1 2 3 4",     "key",        "key Nope",    "key None",         "shot",
        "tree extra",     "resize 10",  "resize 0 10", "quit now"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const Json answer = Ask(command);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_FALSE(answer["error"].get<std::string>().empty());
        EXPECT_FALSE(driver.Done());
    }
    // Nothing of it moved the game on.
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(TextOf("Counter"), EngineDemo::CounterText(0));
}

TEST_F(DriverTest, RunAnswersEachCommandUntilQuit) {
    // Blank lines get no answer, a carriage return at the end is dropped, and what follows "quit"
    // is never carried out. That leaves three answers, for "frames 1", "find Counter" and "quit",
    // and frame 2: one from the fixture and one from here.
    std::istringstream in("frames 1\n\n   \nfind Counter\r\nquit\nframes 5\n");
    driver.Run(in);
    std::istringstream answers(out.str());
    std::string line;
    std::vector<Json> lines;
    while (std::getline(answers, line))
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_EQ(lines[1]["text"], EngineDemo::CounterText(0));
    EXPECT_EQ(lines[2].dump(), R"({"ok":true})");
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Frame(), 2);
}

TEST_F(DriverTest, AGameThatQuitsEndsTheFramesAndTheRun) {
    GameObject::Create("Probe")->AddComponent<Probe>()->update = [&] {
        // The fixture ends at frame 1, so frames 2, 3 and 4 run and the other 97 of the 100 asked
        // for do not.
        if (host.engine().clock.frameCount == 4)
            host.engine().RequestQuit();
    };
    out.str("");
    // Executed directly and not through Ask, because the return value matters here: false tells
    // the caller to stop.
    EXPECT_FALSE(driver.Execute("frames 100"));
    const Json answer = Json::parse(out.str());
    EXPECT_EQ(answer["quitting"], true);
    EXPECT_EQ(answer["frame"], 4);
    EXPECT_TRUE(driver.Done());
}

TEST_F(DriverTest, AFailureInsideAFrameIsAnsweredAndTheRunGoesOn) {
    bool fail = true;
    GameObject::Create("Probe")->AddComponent<Probe>()->update = [&] {
        if (fail) {
            // Cleared before the throw, so only the first frame breaks and the later command can
            // show that the driver still works.
            fail = false;
            throw std::runtime_error("the probe broke");
        }
    };
    const Json failed = Ask("frames 2");
    EXPECT_EQ(failed["ok"], false);
    EXPECT_EQ(failed["error"], "the probe broke");
    EXPECT_TRUE(Ask("frames 1")["ok"]);
}

TEST_F(DriverTest, BrokenTextFromTheGameStillMakesAnAnswer) {
    // The byte 0xFF cannot occur in valid UTF-8, while JSON text has to be valid. Ask parses the
    // answer, so the driver must write something well formed in place of the broken name.
    Object("Canvas/Title")->name = "Ti\xfftle";
    const Json tree = Ask("tree");
    EXPECT_TRUE(tree["ok"]);
}

}  // namespace
}  // namespace engine
