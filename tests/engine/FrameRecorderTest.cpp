/*
 * Feeds whole frames to a FrameRecorder and checks what reaches the renderer behind it.
 * LogRenderer is that target and turns calls into short strings, so tests can compare exact
 * sequences, while Drawing and Board are small scenes whose fields a test changes between frames.
 * A frame has a fixed order: draw into the recorder, Flush to pass on what changed, then Present.
 * Board tests also look at the clips pushed and the area repainted when the target keeps its
 * pixels. The last tests run an Engine through the recorder to check when drawing happens relative
 * to destroying objects and building scenes.
 */
#include "engine/FrameRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"

namespace {

using namespace engine;

// Writes down every call it gets, reading the texture drawn as a real backend would.
class LogRenderer final : public IRenderer {
public:
    std::vector<std::string> calls;
    int measures = 0;  // TextBounds calls, which keep a backend's text cached

    // A 100 by 100 output makes a full repaint 10000 pixels, the figure the area checks are
    // measured against.
    Vector2Int OutputSize() const override { return {100, 100}; }
    void Clear(Color) override { calls.push_back("clear"); }
    // Only the left edge is logged, cut to a whole number. Colour and size leave no trace, so
    // tests about those rely on the result of Flush or on the repainted area.
    void FillRect(const Rect& dst, Color) override {
        calls.push_back("fill " + std::to_string(static_cast<int>(dst.x)));
    }
    // Asking for the width uses the texture at the moment of the call, so it must still be alive
    // when the recorder passes the call on.
    void DrawTexture(const Texture& texture, const Rect&, const Rect&, Color) override {
        calls.push_back("texture " + std::to_string(texture.Width()));
    }
    void DrawText(std::string_view text, const TextStyle&, const Rect&) override {
        calls.push_back("text " + std::string(text));
    }
    // Six pixels a character from the box's left edge, so a long text reaches out of its box.
    Rect TextBounds(std::string_view text, const TextStyle&, const Rect& box) override {
        ++measures;
        return {box.x, box.y, 6.0f * static_cast<float>(text.size()), box.height};
    }
    void PushClip(const Rect& r) override {
        calls.push_back("push " + std::to_string(static_cast<int>(r.x)) + "," +
                        std::to_string(static_cast<int>(r.y)) + " " +
                        std::to_string(static_cast<int>(r.width)) + "x" +
                        std::to_string(static_cast<int>(r.height)));
    }
    void PopClip() override { calls.push_back("pop"); }
    void Present() override { calls.push_back("present"); }
};

// One frame's drawing, with knobs that each change it in one way.
struct Drawing {
    std::shared_ptr<Texture> picture = Texture::Create(4, 4);
    std::shared_ptr<Texture> other = Texture::Create(4, 4);
    // Must stay below picture, which has to be built before this reads it. Both textures are 4 by
    // 4, so switching to the other one changes nothing in the log line.
    const Texture* drawn = picture.get();
    float x = 10;
    Color color = Color::White();
    std::string text = "Hello";
    TextStyle style;
    bool clip = false;

    void Draw(IRenderer& r) const {
        r.Clear(Color::Black());
        if (clip)
            r.PushClip({0, 0, 50, 50});
        r.FillRect({x, 0, 10, 10}, color);
        r.DrawTexture(*drawn, {0, 0, 4, 4}, {0, 0, 8, 8}, Color::White());
        r.DrawText(text, style, {0, 0, 80, 20});
        if (clip)
            r.PopClip();
    }
};

// Returns what Flush says: true when the frame was passed on to the target. Present is called
// either way, and the recorder itself has to hold it back for a repeated frame.
bool ShowFrame(FrameRecorder& recorder, const Drawing& scene) {
    scene.Draw(recorder);
    const bool drawn = recorder.Flush();
    recorder.Present();
    return drawn;
}

TEST(FrameRecorderTest, TheFirstFrameGoesThroughInOrderAndARepeatIsNeitherDrawnNorShown) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Drawing scene;
    EXPECT_TRUE(ShowFrame(recorder, scene));
    const std::vector<std::string> first = {"clear", "fill 10", "texture 4", "text Hello",
                                            "present"};
    EXPECT_EQ(target.calls, first);
    EXPECT_FALSE(ShowFrame(recorder, scene));
    EXPECT_FALSE(ShowFrame(recorder, scene));
    EXPECT_EQ(target.calls, first);
}

TEST(FrameRecorderTest, AnyChangeInTheDrawingGoesThrough) {
    // Each entry changes one thing. Several, such as a colour or bold text, give the same log
    // lines as before, so the test judges by what Flush returns. "Hellp" is as long as "Hello", so
    // comparing lengths would not be enough.
    const std::vector<std::pair<std::string, std::function<void(Drawing&)>>> changes = {
        {"a rectangle moved", [](Drawing& s) { s.x = 11; }},
        {"another colour", [](Drawing& s) { s.color = Color(1, 0, 0, 1); }},
        {"other text", [](Drawing& s) { s.text = "Hellp"; }},
        {"longer text", [](Drawing& s) { s.text = "Hello!"; }},
        {"a bigger font", [](Drawing& s) { s.style.fontSize += 1; }},
        {"bold text", [](Drawing& s) { s.style.bold = true; }},
        {"another text colour", [](Drawing& s) { s.style.color = Color::White(); }},
        {"a clip", [](Drawing& s) { s.clip = true; }},
        {"another texture in the same place", [](Drawing& s) { s.drawn = s.other.get(); }},
        {"new pixels applied",
         [](Drawing& s) {
             // Texture object and rectangles stay the same here; only the content differs, so
             // comparing addresses would miss it.
             s.picture->SetPixel(0, 0, Color::White());
             s.picture->Apply();
         }},
        {"another filter",
         [](Drawing& s) { s.picture->SetFilterMode(Texture::FilterMode::Point); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        LogRenderer target;
        FrameRecorder recorder(target);
        Drawing scene;
        ShowFrame(recorder, scene);
        // The repeat makes sure the change is noticed after a skipped frame too, not only straight
        // after a drawn one.
        ShowFrame(recorder, scene);
        change(scene);
        EXPECT_TRUE(ShowFrame(recorder, scene));
        EXPECT_FALSE(ShowFrame(recorder, scene)) << "the changed frame is the one on screen now";
    }
}

TEST(FrameRecorderTest, ChangingBackIsAChangeToo) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Drawing scene;
    ShowFrame(recorder, scene);
    scene.x = 20;
    ShowFrame(recorder, scene);
    // x goes 10, 20, 10. The third frame equals the first but not the second, which is the one on
    // screen.
    scene.x = 10;
    EXPECT_TRUE(ShowFrame(recorder, scene));
}

TEST(FrameRecorderTest, AnInvalidatedTargetGetsTheSameFrameAgain) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Drawing scene;
    ShowFrame(recorder, scene);
    // After this the recorder may not rely on what the target shows, so an identical frame is
    // drawn and presented once more, and only then are repeats skipped again.
    recorder.Invalidate();
    target.calls.clear();
    EXPECT_TRUE(ShowFrame(recorder, scene));
    EXPECT_EQ(target.calls.back(), "present");
    EXPECT_FALSE(ShowFrame(recorder, scene));
}

// A screen of separate things, each of which a test can move or change on its own.
struct Board {
    std::shared_ptr<Texture> picture = Texture::Create(4, 4);
    Color clear = Color::Black();
    // The fills, the picture at 80,0 and the clipped label do not overlap, so a change to one can
    // be repainted without the others.
    std::vector<Rect> fills = {{10, 50, 10, 10}, {70, 80, 10, 10}};
    // Two characters at 6 pixels each are 12 wide, exactly the width of the label's box.
    std::string label = "Hi";
    bool strayPop = false;

    void Draw(IRenderer& r) const {
        r.Clear(clear);
        for (const Rect& f : fills)
            r.FillRect(f, Color::White());
        r.DrawTexture(*picture, {0, 0, 4, 4}, {80, 0, 8, 8}, Color::White());
        r.PushClip({0, 0, 60, 40});
        r.DrawText(label, TextStyle{}, {0, 10, 12, 10});
        r.PopClip();
        if (strayPop)
            r.PopClip();
    }
};

// The calls of the frame after a change, with the frame before it already on the target.
std::vector<std::string> CallsAfter(const std::function<void(Board&)>& change,
                                    FrameRecorder::TargetPixels pixels,
                                    int64_t* repainted = nullptr) {
    // The first frame is flushed and presented, then its calls are dropped, so the result holds
    // the second frame alone.
    LogRenderer target;
    FrameRecorder recorder(target, pixels);
    Board board;
    board.Draw(recorder);
    recorder.Flush();
    recorder.Present();
    target.calls.clear();
    change(board);
    board.Draw(recorder);
    recorder.Flush();
    recorder.Present();
    // Read after the second frame, so it gives the area of the changed frame and not of the full
    // first one.
    if (repainted != nullptr)
        *repainted = recorder.RepaintedArea();
    return target.calls;
}

TEST(FrameRecorderTest, AMovedThingRepaintsWhereItWasAndWhereItIs) {
    int64_t repainted = 0;
    const auto calls = CallsAfter([](Board& b) { b.fills[0].x = 30; },
                                  FrameRecorder::TargetPixels::Kept, &repainted);
    // Each place is cleared (the clear as a fill of the place) and drawn again in its own clip;
    // the far fill and the text stay out, and the picture is handed over once, clipped away, so
    // the target keeps it.
    const std::vector<std::string> expected = {
        "push 10,50 10x10", "fill 10", "texture 4", "push 0,0 60x40", "pop", "pop",  // was
        "push 30,50 10x10", "fill 30", "fill 30",   "push 0,0 60x40", "pop", "pop",  // is
        "present"};
    EXPECT_EQ(calls, expected);
    // The old and the new place are 10 by 10 each and do not touch: 100 + 100.
    EXPECT_EQ(repainted, 200);
}

// Growing to the right moves the right edge from 20 to 30, so the strip is 10 wide and 10 high.
// Half a pixel of growth ends at 20.5, which is rounded out to the whole pixel 20 to 21. A fill
// moved by 2 has both edges moved, and its old and new places, 10 to 20 and 12 to 22, are
// repainted as one piece 12 wide.
TEST(FrameRecorderTest, AFillThatMovedOneEdgeRepaintsOnlyTheStripThatEdgeSwept) {
    // fills[0] is {10, 50, 10, 10}.
    const std::vector<std::tuple<std::string, Rect, std::string, int64_t>> cases = {
        {"grown to the right", {10, 50, 20, 10}, "push 20,50 10x10", 100},
        {"shrunk from the left", {14, 50, 6, 10}, "push 10,50 4x10", 40},
        {"grown upwards", {10, 50, 10, 15}, "push 10,60 10x5", 50},
        {"grown by half a pixel", {10, 50, 10.5f, 10}, "push 20,50 1x10", 10},
        // Either edge of a fill under two pixels wide can move the pixel it covers.
        {"shrunk to under two pixels wide", {10, 50, 1.5f, 10}, "push 10,50 10x10", 100},
        {"moved whole", {12, 50, 10, 10}, "push 10,50 12x10", 120},
    };
    for (const auto& [name, fill, push, area] : cases) {
        SCOPED_TRACE(name);
        int64_t repainted = 0;
        const auto calls = CallsAfter([&](Board& b) { b.fills[0] = fill; },
                                      FrameRecorder::TargetPixels::Kept, &repainted);
        ASSERT_FALSE(calls.empty());
        // The repaint's own clip comes first; the label's clip is pushed inside it later.
        EXPECT_EQ(calls.front(), push);
        EXPECT_EQ(repainted, area);
    }
}

TEST(FrameRecorderTest, AnUnchangedTextIsStillMeasuredInEveryFewRepaintedFrames) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Board board;
    board.Draw(recorder);
    recorder.Flush();
    int sinceMeasured = 0;
    for (size_t frame = 0; frame < 3 * FrameRecorder::MEASURE_EVERY; ++frame) {
        // Only the fill moves; the label stays as it is.
        board.fills[0].x = frame % 2 == 0 ? 30.0f : 10.0f;
        target.measures = 0;
        board.Draw(recorder);
        ASSERT_TRUE(recorder.Flush());
        // Counts the repainted frames in a row that asked for no text bounds. Reaching
        // MEASURE_EVERY would mean the backend's cached text went unused for too long.
        sinceMeasured = target.measures > 0 ? 0 : sinceMeasured + 1;
        EXPECT_LT(sinceMeasured, static_cast<int>(FrameRecorder::MEASURE_EVERY)) << frame;
    }
}

TEST(FrameRecorderTest, AChangedTextRepaintsAllItReachesOutsideItsBox) {
    const auto calls =
        CallsAfter([](Board& b) { b.label = "Hello there"; }, FrameRecorder::TargetPixels::Kept);
    // "Hello there" is 66 pixels wide from its box's left edge, and the clip ends at 60.
    ASSERT_FALSE(calls.empty());
    // The text spans 0 to 66 and is cut to 60 by the clip. Repainting just the 12 pixel box would
    // leave most of the new text off the screen.
    EXPECT_EQ(calls.front(), "push 0,10 60x10");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text Hello there"), calls.end());
}

TEST(FrameRecorderTest, ManyChangesAreMergedIntoAFewRepaints) {
    int64_t repainted = 0;
    const auto calls = CallsAfter(
        [](Board& b) {
            b.fills.clear();
            // Nine fills of 2 by 2 at x = 0, 11, up to 88, far enough apart that each is a
            // separate change until the recorder merges them.
            for (int i = 0; i < 9; ++i)
                b.fills.push_back({static_cast<float>(i * 11), 95, 2, 2});
        },
        FrameRecorder::TargetPixels::Kept, &repainted);
    // The label's own clip is left out of the count, so only the clips of repaints remain.
    const auto pushes = std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("push", 0) == 0 && c != "push 0,0 60x40";
    });
    EXPECT_GE(pushes, 1);
    EXPECT_LE(pushes, static_cast<long>(FrameRecorder::MAX_REPAINTS));
    // Every old and new place is inside a repaint: the old fills and the nine new ones.
    EXPECT_GE(repainted, 2 * 100 + 9 * 4);
    // Merging may cover pixels that did not change, but it must stay under half the screen, 5000
    // pixels.
    EXPECT_LT(repainted, 100 * 100 / 2);
}

TEST(FrameRecorderTest, TheWholeFrameIsDrawnWhenPartsCannotBe) {
    using Pixels = FrameRecorder::TargetPixels;
    // Each case rules out a partial repaint in its own way. For example, a changed clear colour
    // affects the whole background, and a fill of 90 by 90 touches 8100 of the 10000 pixels.
    const std::vector<std::tuple<std::string, std::function<void(Board&)>, Pixels>> cases = {
        {"a target that loses its picture", [](Board& b) { b.fills[0].x = 30; }, Pixels::Lost},
        {"a translucent clear", [](Board& b) { b.clear = Color(0, 0, 0, 0.5f); }, Pixels::Kept},
        {"another clear colour", [](Board& b) { b.clear = Color(0, 0, 1, 1); }, Pixels::Kept},
        {"a clip popped that was never pushed", [](Board& b) { b.strayPop = true; }, Pixels::Kept},
        {"most of the screen changed",
         [](Board& b) {
             b.fills[0] = {0, 0, 90, 90};
         },
         Pixels::Kept},
    };
    for (const auto& [name, change, pixels] : cases) {
        SCOPED_TRACE(name);
        int64_t repainted = 0;
        const auto calls = CallsAfter(change, pixels, &repainted);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "clear");
        EXPECT_EQ(repainted, 100 * 100);
    }
}

TEST(FrameRecorderTest, AnUnchangedFrameOnATargetThatLosesItsPictureIsNotDrawnEither) {
    const auto calls = CallsAfter([](Board&) {}, FrameRecorder::TargetPixels::Lost);
    // Present is held back too, so what the target already shows stays in place.
    EXPECT_TRUE(calls.empty());
}

// Draws a picture of its own and destroys its object at the end of every frame, so the picture
// is freed before the frame is over.
class Fleeting : public Behaviour {
    void Draw(DrawContext& ctx) override {
        ctx.renderer.DrawTexture(*picture, {0, 0, 3, 3}, {0, 0, 3, 3}, Color::White());
    }
    void EndOfFrame() override { GameObject::Destroy(gameObject()); }

    // Three pixels wide, so its log line, "texture 3", can be told from the 4 by 4 textures used
    // elsewhere.
    std::shared_ptr<Texture> picture = Texture::Create(3, 3);
};

TEST(FrameRecorderTest, TheEngineDrawsTheFrameBeforeWhatItDrewIsDestroyed) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Engine engine;
    engine.Frame(0, recorder);
    GameObject::Create("fleeting")->AddComponent<Fleeting>();
    recorder.Clear(Color::Black());
    engine.Frame(1.0 / 60, recorder);
    EXPECT_EQ(target.calls.back(), "present");
    // Together with the check below, this shows that one Frame call both passed the picture on to
    // the target and destroyed the object holding it, in that order.
    EXPECT_NE(std::find(target.calls.begin(), target.calls.end(), "texture 3"), target.calls.end());
    EXPECT_EQ(engine.Find("fleeting"), nullptr);
}

// A scene that takes long to build would hold back the frame that asked for it.
TEST(FrameRecorderTest, TheEngineShowsTheFrameBeforeItBuildsTheSceneAskedForInIt) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Engine engine;
    // The builder writes into the same list as the renderer, so the order of building and
    // presenting can be read from one sequence.
    engine.RegisterScene("Next", [&target](Scene&) { target.calls.push_back("build"); });
    engine.Frame(0, recorder);
    target.calls.clear();
    engine.LoadScene("Next");
    recorder.Clear(Color::Black());
    engine.Frame(1.0 / 60, recorder);
    const std::vector<std::string> expected = {"clear", "present", "build"};
    EXPECT_EQ(target.calls, expected);
}

}  // namespace
