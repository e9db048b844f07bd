// A renderer that keeps a frame's drawing back until the frame is whole, then passes on to its
// target only what differs from the last frame passed on: nothing when nothing changed, and
// otherwise the whole frame again, clipped to the few rectangles where a drawing call differs,
// or all of it when those cover most of the screen. Pictures count by texture id, version and
// filter, text by its characters and style; everything else by value. A fill that only moved
// one edge repaints just the strip that edge swept.
//
// Repainting a part relies on the target drawing every pixel inside a clip as it would without
// one (SdlRenderer does) and keeping its picture between frames.
//
// A frame is what was drawn since the last Flush. The textures it draws must live until that
// Flush: Engine::Frame flushes right after drawing, within the frame. Recording reuses its
// buffers, so a frame allocates nothing once they have grown to the screen's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class FrameRecorder final : public IRenderer {
public:
    // At most this many separate rectangles are repainted; more are merged.
    static constexpr size_t MAX_REPAINTS = 4;
    // Where an unchanged text lands is known from the frame before, but a target keeps what it
    // made for a text only while it is asked about it (SdlRenderer: for EVICT_AFTER_FRAMES
    // frames), so every text on the screen is measured again in at least one repainted frame
    // out of this many.
    static constexpr size_t MEASURE_EVERY = 8;

    // Whether the target still holds the last frame's pixels when the next one starts: a
    // software surface does, a swapped GPU back buffer need not. Parts are repainted only when
    // it does; otherwise a frame that changed is drawn whole.
    enum class TargetPixels { Kept, Lost };

    explicit FrameRecorder(IRenderer& target, TargetPixels pixels = TargetPixels::Kept)
        : target(target), pixels(pixels) {}

    // Ends the frame: draws what changed since the last frame drawn into the target, or the
    // whole frame after Invalidate. Returns whether anything was drawn.
    bool Flush();
    // The target's picture is lost (a window exposed or resized): the next frame goes through.
    void Invalidate() { invalid = true; }
    // The pixels the last Flush drew: the screen's after a whole frame, 0 when nothing changed.
    int64_t RepaintedArea() const { return repaintedArea; }

    Vector2Int OutputSize() const override { return target.OutputSize(); }
    void Clear(Color color) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box) override;
    Rect TextBounds(std::string_view text, const TextStyle& style, const Rect& box) override {
        return target.TextBounds(text, style, box);
    }
    void PushClip(const Rect& clip) override;
    void PopClip() override;
    // Shows the target's frame when the last Flush drew one; otherwise what is shown stays.
    void Present() override;

private:
    struct Command {
        enum class Kind { Clear, FillRect, DrawTexture, DrawText, PushClip, PopClip };
        Kind kind = Kind::Clear;
        Rect dst;
        Rect src;
        Color color;
        const Texture* texture = nullptr;
        uint64_t textureId = 0;
        uint64_t textureVersion = 0;
        Texture::FilterMode filter = Texture::FilterMode::Bilinear;
        TextStyle style;
        size_t textStart = 0;
        size_t textLength = 0;
        RectInt clip;  // the pixels the clips pushed before it leave, whole pixels outward
    };
    struct Recording {
        std::vector<Command> commands;
        std::string text;  // the characters of every DrawText, one after the other
        std::vector<RectInt> clips;
        // The pixels each command can change (AreaOf), once the frame has been flushed.
        std::vector<RectInt> areas;
        bool balanced = true;  // no PopClip without its PushClip

        std::string_view TextOf(const Command& c) const {
            return std::string_view(text).substr(c.textStart, c.textLength);
        }
        void Clear() {
            commands.clear();
            text.clear();
            clips.clear();
            areas.clear();
            balanced = true;
        }
    };

    void Record(Command c);
    bool Same(const Command& a, const Command& b) const;
    // The pixels a command of `recording` can change.
    RectInt AreaOf(const Recording& recording, const Command& c);
    // The strip between the two places of the one edge that moved when `now` is the fill
    // `before` with one edge elsewhere; nothing otherwise.
    std::optional<RectInt> SweptArea(const Command& before, const Command& now) const;
    void AddRepaint(RectInt area);
    // Whether the repaints are known and small enough to draw instead of the whole frame; the
    // current frame's areas are known once they are.
    bool FindRepaints();
    // Replays the current frame once per repaint rectangle, clipped to it.
    void RepaintParts();
    void Replay(const Recording& recording);
    void Replay(const Recording& recording, const Command& c);

    IRenderer& target;
    TargetPixels pixels;
    Recording current, shown;
    std::vector<RectInt> repaints;
    RectInt screen;
    size_t measureTurn = 0;  // which texts of a repainted frame are measured again
    int64_t repaintedArea = 0;
    bool invalid = true;
    bool drawn = false;
};

}  // namespace engine
