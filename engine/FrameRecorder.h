// A renderer that keeps a frame's drawing back until the frame is whole, then passes it on to its
// target only when it differs from the last frame passed on, so a screen where nothing changed is
// neither drawn nor shown again. Pictures count by texture id, version and filter, text by its
// characters and style; everything else by value.
//
// A frame is what was drawn since the last Flush. The textures it draws must live until that
// Flush: Engine::Frame flushes right after drawing, within the frame. Recording reuses its
// buffers, so a frame allocates nothing once they have grown to the screen's size.
#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class FrameRecorder final : public IRenderer {
public:
    explicit FrameRecorder(IRenderer& target) : target(target) {}

    // Ends the frame: draws it into the target when it differs from the last frame drawn there,
    // or after Invalidate. Returns whether it did.
    bool Flush();
    // The target's picture is lost (a window exposed or resized): the next frame goes through.
    void Invalidate() { invalid = true; }

    Vector2Int OutputSize() const override { return target.OutputSize(); }
    void Clear(Color color) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box) override;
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
    };
    struct Recording {
        std::vector<Command> commands;
        std::string text;  // the characters of every DrawText, one after the other

        std::string_view TextOf(const Command& c) const {
            return std::string_view(text).substr(c.textStart, c.textLength);
        }
        bool operator==(const Recording& other) const;
        void Clear() {
            commands.clear();
            text.clear();
        }
    };

    void Replay(const Recording& recording);

    IRenderer& target;
    Recording current, shown;
    bool invalid = true;
    bool drawn = false;
};

}  // namespace engine
