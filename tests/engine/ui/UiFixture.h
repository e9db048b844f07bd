// The shared fixture of the interface tests: an engine with one canvas, helpers that make
// rectangles and send pointer events through the real input queue, components that journal the
// pointer events they receive, and a renderer that journals what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"

namespace uitest {

using Journal = std::vector<std::string>;

// Builds the text that tests compare: tag "a", "Down" and pointer 0 give "a.Down(0)".
inline std::string Entry(const std::string& tag, const char* what,
                         const engine::PointerEventData& d) {
    return tag + "." + what + "(" + std::to_string(d.pointerId) + ")";
}

// Takes presses: down, up and click.
class PressRecorder : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    // Only a reference to the journal is kept, so several recorders can write to one journal and
    // show the order of events between them. The journal must outlive the events they receive.
    PressRecorder(Journal& journal, std::string tag) : log(journal), tag(std::move(tag)) {}
    bool useDragThreshold = true;
    void OnPointerDown(engine::PointerEventData& d) override {
        // Written into the event on each press, so a test can choose per object whether a drag has
        // to pass the threshold; set the field before the press.
        d.useDragThreshold = useDragThreshold;
        log.push_back(Entry(tag, "Down", d));
    }
    void OnPointerUp(engine::PointerEventData& d) override { log.push_back(Entry(tag, "Up", d)); }
    void OnPointerClick(engine::PointerEventData& d) override {
        log.push_back(Entry(tag, "Click", d));
    }

private:
    Journal& log;
    std::string tag;
};

// Takes drags: begin, every move, end; remembers the last event.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    DragRecorder(Journal& journal, std::string tag) : log(journal), tag(std::move(tag)) {}
    // A copy, so it can still be read after the event is over. Until the first drag event it holds
    // default values.
    engine::PointerEventData last;
    void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d); }

private:
    // The three handlers share this step, so `last` belongs to the newest of them, whichever it
    // was.
    void Note(const char* what, engine::PointerEventData& d) {
        last = d;
        log.push_back(Entry(tag, what, d));
    }
    Journal& log;
    std::string tag;
};

// Shows when a pointer enters and leaves an object. It takes no presses or drags, so it can be
// added beside the other recorders without doubling their entries.
class HoverRecorder : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    HoverRecorder(Journal& journal, std::string tag) : log(journal), tag(std::move(tag)) {}
    void OnPointerEnter(engine::PointerEventData& d) override {
        log.push_back(Entry(tag, "Enter", d));
    }
    void OnPointerExit(engine::PointerEventData& d) override {
        log.push_back(Entry(tag, "Exit", d));
    }

private:
    Journal& log;
    std::string tag;
};

// Journals fills, textures, texts and clips, each with its screen rectangle and alpha.
class RecordingRenderer : public engine::IRenderer {
public:
    // One drawing call. `rect` is where it lands on the screen; `src` is filled in for textures
    // only and `fontSize` for texts only, so both stay zero elsewhere.
    struct Call {
        std::string what;
        engine::Rect rect;
        engine::Color color;
        engine::Rect src;
        float fontSize = 0;
    };
    // In drawing order. Clear and Present leave it alone, so a test that draws twice has to empty
    // it in between to see the second pass by itself.
    std::vector<Call> calls;

    // A fixed size, so that expected rectangles do not depend on a real window.
    engine::Vector2Int OutputSize() const override { return {576, 1024}; }
    void Clear(engine::Color) override {}
    void FillRect(const engine::Rect& dst, engine::Color c) override {
        calls.push_back({"Fill", dst, c, {}});
    }
    // The source comes first in the parameters, but the record puts the destination first, as in
    // its other entries.
    void DrawTexture(const engine::Texture&, const engine::Rect& src, const engine::Rect& dst,
                     engine::Color tint) override {
        calls.push_back({"Texture", dst, tint, src});
    }
    void DrawText(std::string_view text, const engine::TextStyle& style,
                  const engine::Rect& box) override {
        calls.push_back({"Text:" + std::string(text), box, style.color, {}, style.fontSize});
    }
    // Reports the whole box as the text's bounds, so results do not vary with font metrics.
    engine::Rect TextBounds(std::string_view, const engine::TextStyle&,
                            const engine::Rect& box) override {
        return box;
    }
    void PushClip(const engine::Rect& clip) override {
        calls.push_back({"PushClip", clip, {}, {}});
    }
    // Carries no rectangle; which clip it ends follows from its place among the calls.
    void PopClip() override { calls.push_back({"PopClip", {}, {}, {}}); }
    void Present() override {}
};

// Base of the interface tests. A test builds objects under the canvas, queues pointer events and
// runs frames to have them handled; queuing alone changes nothing.
class UiFixture : public testing::Test {
protected:
    // Runs after the engine member is built and before the constructors of derived fixtures, which
    // can therefore call MakeRect themselves.
    UiFixture() {
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    // A rectangle anchored at its parent's lower-left corner, given by its lower-left corner and
    // size in the parent's units. With the default canvas these are screen pixels.
    engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                 engine::Rect r) {
        // Without a parent the rectangle goes directly under the canvas.
        engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : canvasObject);
        auto& t = o->transform();
        // With both anchors in one point the size is exactly `sizeDelta`, and with the pivot at
        // zero `anchoredPosition` is the lower-left corner. Changing the pivot or anchors
        // afterwards moves the rectangle.
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return o;
    }
    engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent,
                                  engine::Rect r) {
        engine::GameObject* o = MakeRect(name, parent, r);
        o->AddComponent<engine::Image>();
        return o;
    }

    // Only queues the event. Several events may be queued before one Frame, as for a move and
    // release in the same frame; different ids stand for different pointers.
    void Pointer(engine::PointerInput::Type type, engine::Vector2 at, int id = 0) {
        engine::PointerInput p;
        p.type = type;
        p.pointerId = id;
        p.position = at;
        engine.input.QueuePointer(p);
    }
    void Down(engine::Vector2 at, int id = 0) { Pointer(engine::PointerInput::Type::Down, at, id); }
    void Move(engine::Vector2 at, int id = 0) { Pointer(engine::PointerInput::Type::Move, at, id); }
    void Up(engine::Vector2 at, int id = 0) { Pointer(engine::PointerInput::Type::Up, at, id); }
    // Each step is a sixtieth of a second, so Frame(30) passes half a second without waiting for
    // real time.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }
    // Down, then up one frame later, at the same point.
    void Tap(engine::Vector2 at, int id = 0) {
        Down(at, id);
        Frame();
        Up(at, id);
        Frame();
    }
    // Empties the journal as it returns it, so the next check sees only newer events.
    Journal Take() { return std::exchange(journal, {}); }

    // In the fixtures `engine.` means this member, while `engine::` still names the namespace,
    // because lookup before `::` skips objects.
    engine::Engine engine;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    Journal journal;
};

}  // namespace uitest
