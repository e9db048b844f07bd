/*
 * Stores drawing calls as commands in `current`, each with the clip in force at that moment, and
 * draws nothing until Flush. Flush sets `screen`, compares `current` with `shown` (the frame
 * flushed before) and collects the rectangles that differ. It then replays everything, replays
 * only those rectangles, or does nothing, and swaps the two recordings so that this frame is the
 * next one's reference. For that comparison a flushed recording must hold one area per command.
 */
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
    // Widened before multiplying: UNBOUNDED is 2^29 on each side, and its 2^58 pixels do not fit
    // an int.
    return Empty(r) ? 0 : int64_t{r.width} * r.height;
}

RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    // Right and top are exclusive, so rectangles that merely touch do not intersect: 0 to 10 and
    // 10 to 15 give left = right = 10.
    if (right <= left || top <= bottom)
        return {};
    return {left, bottom, right - left, top - bottom};
}

// The bounding box of both. An empty rectangle would still pull the box towards its corner, so
// AddRepaint turns empty areas away first.
RectInt Union(const RectInt& a, const RectInt& b) {
    const int left = std::min(a.x, b.x), right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y, b.y), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Overlap(const RectInt& a, const RectInt& b) {
    return !Empty(Intersect(a, b));
}

// Rounds an edge to a whole pixel. The clamp comes before the cast because converting a float that
// does not fit an int is undefined; NaN is not below zero and so becomes FAR.
int Edge(float v, bool up) {
    if (!std::isfinite(v))
        return v < 0 ? -FAR : FAR;
    const float whole = up ? std::ceil(v) : std::floor(v);
    return static_cast<int>(std::clamp(whole, static_cast<float>(-FAR), static_cast<float>(FAR)));
}

// Every pixel a drawing between these edges can touch, however they are rounded.
RectInt Outward(float left, float right, float bottom, float top) {
    // Rounds the low edges down and the high edges up: 1.2 to 3.5 becomes 1 to 4, three pixels
    // wide.
    const int l = Edge(left, false), r = Edge(right, true);
    const int b = Edge(bottom, false), t = Edge(top, true);
    if (r <= l || t <= b)
        return {};
    return {l, b, r - l, t - b};
}

RectInt Outward(const Rect& r) {
    return Outward(r.xMin(), r.xMax(), r.yMin(), r.yMax());
}

Rect ToRect(const RectInt& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

// A field added to TextStyle has to be compared here as well, or a text that differs only in that
// field would not be repainted.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment &&
           a.bold == b.bold && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
           a.glyphWidth == b.glyphWidth;
}

}  // namespace

void FrameRecorder::Record(Command c) {
    // Taken before PushClip adds its own entry, so a PushClip command carries the clip outside it.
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
    // Id, version and filter are copied now because the next frame compares against them, when the
    // texture may have changed or be gone.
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
    // An offset rather than a pointer, since appending later texts can move the buffer.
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
    // Each entry is already cut to the one below, so the top alone gives the combined clip: 50 to
    // 150 inside 0 to 100 leaves 50 to 100.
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

// `a` must come from `shown` and `b` from `current`, because their text offsets point into
// different buffers. Comparing the clip makes a drawing count as changed when only a clip around
// it moved.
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

// Example: a bar from x 0 to 50 that grows to 60, with y 0 to 10, differs only in its right edge.
// The strip runs from 50 to 60, 100 pixels instead of the 600 of the whole bar.
std::optional<RectInt> FrameRecorder::SweptArea(const Command& before, const Command& now) const {
    if (before.kind != Command::Kind::FillRect || now.kind != Command::Kind::FillRect ||
        before.color != now.color || before.clip != now.clip)
        return std::nullopt;
    // A target may widen a fill thinner than a pixel to the pixel around its middle, which
    // moves with either edge.
    const auto wide = [](const Rect& r) { return r.width >= 2 && r.height >= 2; };
    if (!wide(before.dst) || !wide(now.dst))
        return std::nullopt;
    const float a[4] = {before.dst.xMin(), before.dst.xMax(), before.dst.yMin(), before.dst.yMax()};
    const float b[4] = {now.dst.xMin(), now.dst.xMax(), now.dst.yMin(), now.dst.yMax()};
    int moved = -1;
    for (int i = 0; i < 4; ++i) {
        if (a[i] == b[i])
            continue;
        // With two edges moved the difference is no longer a single strip, so the caller repaints
        // the old and the new area instead.
        if (moved >= 0)
            return std::nullopt;
        moved = i;
    }
    if (moved < 0)
        return std::nullopt;
    float edges[4] = {a[0], a[1], a[2], a[3]};
    // Edges are stored in pairs, x at 0 and 1, y at 2 and 3; `along` is the low one of the pair
    // that moved. The other pair keeps its values and gives the strip its length.
    const int along = moved < 2 ? 0 : 2;
    edges[along] = std::min(a[moved], b[moved]);
    edges[along + 1] = std::max(a[moved], b[moved]);
    return Intersect(Intersect(Outward(edges[0], edges[1], edges[2], edges[3]), now.clip), screen);
}

// Keeps `repaints` free of overlaps and no longer than MAX_REPAINTS. After each merge the larger
// area is checked again from the start, as it may now reach rectangles it missed before. The loop
// ends because every further turn removes one entry.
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
                                             // Compares growth, not size: for a 10x10 area, a
                                             // 10x10 rectangle with a gap of 10 beside it grows
                                             // from 100 to 300 pixels, so it costs 200.
                                             return PixelCount(Union(x, area)) - PixelCount(x) <
                                                    PixelCount(Union(y, area)) - PixelCount(y);
                                         });
        area = Union(area, *cheapest);
        repaints.erase(cheapest);
    }
    repaints.push_back(area);
}

// False tells Flush to replay the whole frame. The early returns leave the current areas empty,
// and Flush fills them afterwards; the later ones leave them complete.
bool FrameRecorder::FindRepaints() {
    repaints.clear();
    // A pass of RepaintParts wraps the frame in one more clip. With unmatched clips in the frame,
    // its closing PopClip would take off the wrong one.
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
    // A command the same as the one shown lands where it did.
    std::vector<RectInt>& areas = current.areas;
    areas.resize(now.size());
    if (before.size() == now.size()) {
        // With equal counts, commands are compared position by position, so one changed value in
        // the middle leaves the rest untouched.
        for (size_t i = 0; i < now.size(); ++i) {
            if (Same(before[i], now[i])) {
                areas[i] = shown.areas[i];
                continue;
            }
            areas[i] = AreaOf(current, now[i]);
            // Only the strip is repainted, but areas[i] still holds the full fill, which the next
            // frame needs.
            if (const auto swept = SweptArea(before[i], now[i])) {
                AddRepaint(*swept);
            } else {
                // The old place has to be repainted to uncover what lay beneath, the new one to
                // show the drawing.
                AddRepaint(shown.areas[i]);
                AddRepaint(areas[i]);
            }
        }
    } else {
        // Something came or went: what lies between the common start and the common end
        // changed.
        const size_t shorter = std::min(before.size(), now.size());
        // Example: A B C D becomes A X B C D. The common start is 1 (A) and the common end 3 (B C
        // D), so no old command and only X is repainted.
        size_t start = 0;
        while (start < shorter && Same(before[start], now[start])) {
            areas[start] = shown.areas[start];
            ++start;
        }
        size_t end = 0;
        // The bound keeps the end from reusing commands already matched at the start, as when A A
        // becomes A A A.
        while (end < shorter - start &&
               Same(before[before.size() - 1 - end], now[now.size() - 1 - end])) {
            areas[now.size() - 1 - end] = shown.areas[before.size() - 1 - end];
            ++end;
        }
        for (size_t i = start; i < before.size() - end; ++i)
            AddRepaint(shown.areas[i]);
        for (size_t i = start; i < now.size() - end; ++i) {
            areas[i] = AreaOf(current, now[i]);
            AddRepaint(areas[i]);
        }
    }
    // An unchanged frame passes this check even when the pixels are lost, and then nothing is
    // drawn.
    if (!repaints.empty() && pixels == TargetPixels::Lost)
        return false;
    int64_t total = 0;
    // The rectangles do not overlap, so the sum counts no pixel twice. On a 1000x800 screen up to
    // 400000 pixels are repainted in parts.
    for (const RectInt& r : repaints)
        total += PixelCount(r);
    // Past half the screen a whole frame costs about as much and is simpler.
    return total * 2 <= PixelCount(screen);
}

bool FrameRecorder::Flush() {
    const Vector2Int size = target.OutputSize();
    // Must be set before FindRepaints, which cuts areas to it and weighs the repaints against it.
    screen = {0, 0, size.x, size.y};
    repaintedArea = 0;
    if (!FindRepaints()) {
        Replay(current);
        repaintedArea = PixelCount(screen);
        // The next frame finds its changes against this one's areas.
        if (current.areas.size() != current.commands.size()) {
            current.areas.clear();
            for (const Command& c : current.commands)
                current.areas.push_back(AreaOf(current, c));
        }
    } else if (!repaints.empty()) {
        RepaintParts();
    }
    // Done even when nothing was drawn. The swap keeps the buffers of both recordings, and Clear
    // then empties the older one for the next frame.
    std::swap(current, shown);
    current.Clear();
    invalid = false;
    const bool drewNow = repaintedArea > 0;
    // Stays set until Present, so a later Flush that draws nothing does not hide an earlier one
    // that did.
    drawn = drawn || drewNow;
    return drewNow;
}

void FrameRecorder::RepaintParts() {
    // Texts that did not change took their areas from the frame before; a share of them is
    // measured again all the same, so that the target keeps them.
    std::vector<RectInt>& areas = current.areas;
    // With measureTurn 3 this visits commands 3, 11, 19 and so on. The turn advances only in
    // frames repainted in parts.
    for (size_t i = measureTurn; i < current.commands.size(); i += MEASURE_EVERY) {
        if (current.commands[i].kind == Command::Kind::DrawText)
            areas[i] = AreaOf(current, current.commands[i]);
    }
    measureTurn = (measureTurn + 1) % MEASURE_EVERY;
    for (size_t pass = 0; pass < repaints.size(); ++pass) {
        const RectInt& r = repaints[pass];
        const Rect clip = ToRect(r);
        target.PushClip(clip);
        // Each pass keeps the recorded order, so drawings that lie over one another stack as in a
        // whole frame.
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

// Without new drawing the target is not asked to present.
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
            // Only `current` is replayed, never `shown`, whose texture pointers may no longer be
            // valid.
            target.DrawTexture(*c.texture, c.src, c.dst, c.color);
            break;
        case Command::Kind::DrawText:
            target.DrawText(recording.TextOf(c), c.style, c.dst);
            break;
        case Command::Kind::PushClip:
            // Passes on the clip as it was given; the whole-pixel `clip` of a command serves only
            // to work out areas.
            target.PushClip(c.dst);
            break;
        case Command::Kind::PopClip:
            target.PopClip();
            break;
    }
}

}  // namespace engine
