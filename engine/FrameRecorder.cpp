#include "engine/FrameRecorder.h"

#include <utility>

namespace engine {

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment &&
           a.bold == b.bold && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

}  // namespace

bool FrameRecorder::Recording::operator==(const Recording& other) const {
    if (commands.size() != other.commands.size() || text != other.text)
        return false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& a = commands[i];
        const Command& b = other.commands[i];
        if (a.kind != b.kind || a.dst != b.dst || a.src != b.src || a.color != b.color ||
            a.textureId != b.textureId || a.textureVersion != b.textureVersion ||
            a.filter != b.filter || a.textStart != b.textStart || a.textLength != b.textLength ||
            !SameStyle(a.style, b.style))
            return false;
    }
    return true;
}

void FrameRecorder::Clear(Color color) {
    Command c;
    c.kind = Command::Kind::Clear;
    c.color = color;
    current.commands.push_back(c);
}

void FrameRecorder::FillRect(const Rect& dst, Color color) {
    Command c;
    c.kind = Command::Kind::FillRect;
    c.dst = dst;
    c.color = color;
    current.commands.push_back(c);
}

void FrameRecorder::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                                Color tint) {
    Command c;
    c.kind = Command::Kind::DrawTexture;
    c.dst = dst;
    c.src = src;
    c.color = tint;
    c.texture = &texture;
    c.textureId = texture.Id();
    c.textureVersion = texture.Version();
    c.filter = texture.GetFilterMode();
    current.commands.push_back(c);
}

void FrameRecorder::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    Command c;
    c.kind = Command::Kind::DrawText;
    c.dst = box;
    c.style = style;
    c.textStart = current.text.size();
    c.textLength = text.size();
    current.text.append(text);
    current.commands.push_back(c);
}

void FrameRecorder::PushClip(const Rect& clip) {
    Command c;
    c.kind = Command::Kind::PushClip;
    c.dst = clip;
    current.commands.push_back(c);
}

void FrameRecorder::PopClip() {
    Command c;
    c.kind = Command::Kind::PopClip;
    current.commands.push_back(c);
}

bool FrameRecorder::Flush() {
    const bool changed = invalid || !(current == shown);
    if (changed) {
        Replay(current);
        std::swap(current, shown);
        invalid = false;
        drawn = true;
    }
    current.Clear();
    return changed;
}

void FrameRecorder::Present() {
    if (!drawn)
        return;
    drawn = false;
    target.Present();
}

void FrameRecorder::Replay(const Recording& recording) {
    for (const Command& c : recording.commands) {
        switch (c.kind) {
            case Command::Kind::Clear:
                target.Clear(c.color);
                break;
            case Command::Kind::FillRect:
                target.FillRect(c.dst, c.color);
                break;
            case Command::Kind::DrawTexture:
                target.DrawTexture(*c.texture, c.src, c.dst, c.color);
                break;
            case Command::Kind::DrawText:
                target.DrawText(recording.TextOf(c), c.style, c.dst);
                break;
            case Command::Kind::PushClip:
                target.PushClip(c.dst);
                break;
            case Command::Kind::PopClip:
                target.PopClip();
                break;
        }
    }
}

}  // namespace engine
