#include "engine/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Far beyond any screen, and still far from overflowing when added to.
constexpr int FAR = 1 << 28;
constexpr RectInt UNBOUNDED{-FAR, -FAR, 2 * FAR, 2 * FAR};

bool Empty(const RectInt& r) {
    return r.width <= 0 || r.height <= 0;
}

int64_t PixelCount(const RectInt& r) {
    return Empty(r) ? 0 : int64_t{r.width} * r.height;
}

RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom)
        return {};
    return {left, bottom, right - left, top - bottom};
}

RectInt Union(const RectInt& a, const RectInt& b) {
    const int left = std::min(a.x, b.x), right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y, b.y), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Overlap(const RectInt& a, const RectInt& b) {
    return !Empty(Intersect(a, b));
}

int Edge(float v, bool up) {
    if (!std::isfinite(v))
        return v < 0 ? -FAR : FAR;
    const float whole = up ? std::ceil(v) : std::floor(v);
    return static_cast<int>(std::clamp(whole, static_cast<float>(-FAR), static_cast<float>(FAR)));
}

// Every pixel a drawing inside `r` can touch, however its edges are rounded.
RectInt Outward(const Rect& r) {
    const int left = Edge(r.xMin(), false), right = Edge(r.xMax(), true);
    const int bottom = Edge(r.yMin(), false), top = Edge(r.yMax(), true);
    if (right <= left || top <= bottom)
        return {};
    return {left, bottom, right - left, top - bottom};
}

Rect ToRect(const RectInt& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment &&
           a.bold == b.bold && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
           a.glyphWidth == b.glyphWidth;
}

}  // namespace

void FrameRecorder::Record(Command c) {
    c.clip = current.clips.empty() ? UNBOUNDED : current.clips.back();
    current.commands.push_back(c);
}

void FrameRecorder::Clear(Color color) {
    Command c;
    c.kind = Command::Kind::Clear;
    c.color = color;
    Record(c);
}

void FrameRecorder::FillRect(const Rect& dst, Color color) {
    Command c;
    c.kind = Command::Kind::FillRect;
    c.dst = dst;
    c.color = color;
    Record(c);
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
    Record(c);
}

void FrameRecorder::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    Command c;
    c.kind = Command::Kind::DrawText;
    c.dst = box;
    c.style = style;
    c.textStart = current.text.size();
    c.textLength = text.size();
    current.text.append(text);
    Record(c);
}

void FrameRecorder::PushClip(const Rect& clip) {
    Command c;
    c.kind = Command::Kind::PushClip;
    c.dst = clip;
    Record(c);
    const RectInt outer = current.clips.empty() ? UNBOUNDED : current.clips.back();
    current.clips.push_back(Intersect(Outward(clip), outer));
}

void FrameRecorder::PopClip() {
    Command c;
    c.kind = Command::Kind::PopClip;
    Record(c);
    if (current.clips.empty())
        current.balanced = false;
    else
        current.clips.pop_back();
}

bool FrameRecorder::Same(const Command& a, const Command& b) const {
    return a.kind == b.kind && a.dst == b.dst && a.src == b.src && a.color == b.color &&
           a.textureId == b.textureId && a.textureVersion == b.textureVersion &&
           a.filter == b.filter && a.clip == b.clip && SameStyle(a.style, b.style) &&
           shown.TextOf(a) == current.TextOf(b);
}

RectInt FrameRecorder::AreaOf(const Recording& recording, const Command& c) {
    switch (c.kind) {
        case Command::Kind::Clear:
            return screen;
        case Command::Kind::FillRect:
        case Command::Kind::DrawTexture:
            return Intersect(Intersect(Outward(c.dst), c.clip), screen);
        case Command::Kind::DrawText:
            return Intersect(
                Intersect(Outward(target.TextBounds(recording.TextOf(c), c.style, c.dst)), c.clip),
                screen);
        case Command::Kind::PushClip:
        case Command::Kind::PopClip:
            // What a clip changes shows in the clip of each drawing below it.
            return {};
    }
    return screen;
}

void FrameRecorder::AddRepaint(RectInt area) {
    if (Empty(area))
        return;
    for (;;) {
        // Overlapping rectangles become one, so no pixel is painted twice.
        auto overlapping = std::find_if(repaints.begin(), repaints.end(),
                                        [&](const RectInt& r) { return Overlap(r, area); });
        if (overlapping != repaints.end()) {
            area = Union(area, *overlapping);
            repaints.erase(overlapping);
            continue;
        }
        if (repaints.size() < MAX_REPAINTS)
            break;
        // Too many: the one that grows least when merged with the new area takes it in.
        auto cheapest = std::min_element(repaints.begin(), repaints.end(),
                                         [&](const RectInt& x, const RectInt& y) {
                                             return PixelCount(Union(x, area)) - PixelCount(x) <
                                                    PixelCount(Union(y, area)) - PixelCount(y);
                                         });
        area = Union(area, *cheapest);
        repaints.erase(cheapest);
    }
    repaints.push_back(area);
}

bool FrameRecorder::FindRepaints() {
    repaints.clear();
    if (invalid || !current.balanced || !current.clips.empty())
        return false;
    for (const Command& c : current.commands) {
        // A clear stands in for a fill over each repainted rectangle, which only matches the
        // clear when it is opaque.
        if (c.kind == Command::Kind::Clear && c.color.a < 1)
            return false;
    }
    const std::vector<Command>& before = shown.commands;
    const std::vector<Command>& now = current.commands;
    if (before.size() == now.size()) {
        for (size_t i = 0; i < now.size(); ++i) {
            if (!Same(before[i], now[i])) {
                AddRepaint(AreaOf(shown, before[i]));
                AddRepaint(AreaOf(current, now[i]));
            }
        }
    } else {
        // Something came or went: what lies between the common start and the common end
        // changed.
        const size_t shorter = std::min(before.size(), now.size());
        size_t start = 0;
        while (start < shorter && Same(before[start], now[start]))
            ++start;
        size_t end = 0;
        while (end < shorter - start &&
               Same(before[before.size() - 1 - end], now[now.size() - 1 - end]))
            ++end;
        for (size_t i = start; i < before.size() - end; ++i)
            AddRepaint(AreaOf(shown, before[i]));
        for (size_t i = start; i < now.size() - end; ++i)
            AddRepaint(AreaOf(current, now[i]));
    }
    if (!repaints.empty() && pixels == TargetPixels::Lost)
        return false;
    int64_t total = 0;
    for (const RectInt& r : repaints)
        total += PixelCount(r);
    // Past half the screen a whole frame costs about as much and is simpler.
    return total * 2 <= PixelCount(screen);
}

bool FrameRecorder::Flush() {
    const Vector2Int size = target.OutputSize();
    screen = {0, 0, size.x, size.y};
    repaintedArea = 0;
    if (!FindRepaints()) {
        Replay(current);
        repaintedArea = PixelCount(screen);
    } else if (!repaints.empty()) {
        RepaintParts();
    }
    std::swap(current, shown);
    current.Clear();
    invalid = false;
    const bool drewNow = repaintedArea > 0;
    drawn = drawn || drewNow;
    return drewNow;
}

void FrameRecorder::RepaintParts() {
    // Where each drawing lands, texts measured once (which keeps them cached too).
    areas.clear();
    for (const Command& c : current.commands)
        areas.push_back(AreaOf(current, c));
    for (size_t pass = 0; pass < repaints.size(); ++pass) {
        const RectInt& r = repaints[pass];
        const Rect clip = ToRect(r);
        target.PushClip(clip);
        for (size_t i = 0; i < current.commands.size(); ++i) {
            const Command& c = current.commands[i];
            if (c.kind == Command::Kind::Clear) {
                target.FillRect(clip, c.color);
                continue;
            }
            // Clips always go through; every picture goes to the target in the first pass, so
            // it keeps what the picture uses cached even when it is not drawn; otherwise only
            // what reaches this rectangle.
            const bool clipCall =
                c.kind == Command::Kind::PushClip || c.kind == Command::Kind::PopClip;
            const bool firstPicture = pass == 0 && c.kind == Command::Kind::DrawTexture;
            if (clipCall || firstPicture || Overlap(areas[i], r))
                Replay(current, c);
        }
        target.PopClip();
        repaintedArea += PixelCount(r);
    }
}

void FrameRecorder::Present() {
    if (!drawn)
        return;
    drawn = false;
    target.Present();
}

void FrameRecorder::Replay(const Recording& recording) {
    for (const Command& c : recording.commands)
        Replay(recording, c);
}

void FrameRecorder::Replay(const Recording& recording, const Command& c) {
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

}  // namespace engine
