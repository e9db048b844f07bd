#include "engine/FrameRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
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

    Vector2Int OutputSize() const override { return {100, 100}; }
    void Clear(Color) override { calls.push_back("clear"); }
    void FillRect(const Rect& dst, Color) override {
        calls.push_back("fill " + std::to_string(static_cast<int>(dst.x)));
    }
    void DrawTexture(const Texture& texture, const Rect&, const Rect&, Color) override {
        calls.push_back("texture " + std::to_string(texture.Width()));
    }
    void DrawText(std::string_view text, const TextStyle&, const Rect&) override {
        calls.push_back("text " + std::string(text));
    }
    Rect TextBounds(std::string_view, const TextStyle&, const Rect& box) override { return box; }
    void PushClip(const Rect&) override { calls.push_back("push"); }
    void PopClip() override { calls.push_back("pop"); }
    void Present() override { calls.push_back("present"); }
};

// One frame's drawing, with knobs that each change it in one way.
struct Drawing {
    std::shared_ptr<Texture> picture = Texture::Create(4, 4);
    std::shared_ptr<Texture> other = Texture::Create(4, 4);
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
    scene.x = 10;
    EXPECT_TRUE(ShowFrame(recorder, scene));
}

TEST(FrameRecorderTest, AnInvalidatedTargetGetsTheSameFrameAgain) {
    LogRenderer target;
    FrameRecorder recorder(target);
    Drawing scene;
    ShowFrame(recorder, scene);
    recorder.Invalidate();
    target.calls.clear();
    EXPECT_TRUE(ShowFrame(recorder, scene));
    EXPECT_EQ(target.calls.back(), "present");
    EXPECT_FALSE(ShowFrame(recorder, scene));
}

// Draws a picture of its own and destroys its object at the end of every frame, so the picture
// is freed before the frame is over.
class Fleeting : public Behaviour {
    void Draw(DrawContext& ctx) override {
        ctx.renderer.DrawTexture(*picture, {0, 0, 3, 3}, {0, 0, 3, 3}, Color::White());
    }
    void EndOfFrame() override { GameObject::Destroy(gameObject()); }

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
    recorder.Present();
    EXPECT_EQ(target.calls.back(), "present");
    EXPECT_NE(std::find(target.calls.begin(), target.calls.end(), "texture 3"), target.calls.end());
    EXPECT_EQ(engine.Find("fleeting"), nullptr);
}

}  // namespace
