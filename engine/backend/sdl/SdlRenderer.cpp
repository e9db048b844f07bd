/*
 * Draws fills, textures and text through an SDL_Renderer, turning rectangles with a lower-left
 * origin into whole pixels counted from the top left. Uploaded textures, stretched copies and
 * rendered texts sit in three caches, whose entries are stamped with the frame that last used
 * them. A draw drops what is empty, transparent or outside the top clip, then usually tints and
 * copies a cached SDL texture, made on first need. Present shows the frame, advances the frame
 * counter and evicts stale entries. Clips nest as a stack, which should be empty again by Present.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/FrameRecorder.h"
#include "engine/Log.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/TextShapeKey.h"

namespace engine {

// The frame recorder asks about every text on the screen often enough to keep it cached.
static_assert(FrameRecorder::MEASURE_EVERY < SdlRenderer::EVICT_AFTER_FRAMES);

namespace {

// Far past any screen, and small enough that an edge minus another still fits an int.
constexpr float FAR_PIXELS = 1 << 28;

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN has to be caught first,
// because clamp would pass it on and lround has no defined result for it.
int Round(float v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v, -FAR_PIXELS, FAR_PIXELS)));
}

SDL_ScaleMode ScaleModeOf(Texture::FilterMode mode) {
    return mode == Texture::FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Where the text's block sits in its box, as fractions: 0 at the left or top, 1 at the right or
// bottom.
void Placement(TextAlignment alignment, float& across, float& down) {
    // Relies on the alignments being numbered in rows of three from the top left: value 5 is
    // column 2 of row 1, which gives across 1 and down 0.5.
    const int a = static_cast<int>(alignment);
    across = static_cast<float>(a % 3) / 2;
    down = static_cast<float>(a / 3) / 2;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer_, std::shared_ptr<SdlFonts> fonts_)
    : renderer(renderer_), fonts(std::move(fonts_)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is not destroyed here and has to outlive this object, since these textures
// belong to it.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, entry] : textures)
        SDL_DestroyTexture(entry.sdl);
    for (auto& [key, entry] : texts)
        SDL_DestroyTexture(entry.sdl);
    for (auto& [key, entry] : stretches)
        SDL_DestroyTexture(entry.sdl);
}

// Multiplying before each value is mixed in makes the order count, so keys that differ only by
// swapped width and height normally hash apart.
size_t SdlRenderer::StretchKeyHash::operator()(const StretchKey& key) const {
    size_t h = std::hash<uint64_t>{}(key.id);
    for (const uint64_t v : {key.version, static_cast<uint64_t>(key.x),
                             static_cast<uint64_t>(key.y), static_cast<uint64_t>(key.w),
                             static_cast<uint64_t>(key.h), static_cast<uint64_t>(key.width),
                             static_cast<uint64_t>(key.height), static_cast<uint64_t>(key.filter)})
        h = h * 0x100000001b3ULL ^ std::hash<uint64_t>{}(v);
    return h;
}

// In pixels, not window units; 0 by 0 when SDL cannot tell.
Vector2Int SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

// The edges are rounded, not the size, so two rectangles sharing an edge meet without a gap or an
// overlap. On an output 100 high, y from 10.4 to 20.6 rounds to 10 and 21, giving a top of 79 and
// a height of 11.
SdlRenderer::IntRect SdlRenderer::ToScreen(const Rect& r) const {
    const int outputHeight = OutputSize().y;
    const int left = Round(r.xMin()), right = Round(r.xMax());
    const int bottom = Round(r.yMin()), top = Round(r.yMax());
    return {left, outputHeight - top, right - left, top - bottom};
}

// Looking at the top clip is enough, as PushClip has already cut it to the ones below. Rectangles
// that merely touch do not overlap: one starting at x 100 is outside an area covering 0 to 100.
bool SdlRenderer::Visible(const IntRect& r) const {
    IntRect area;
    if (clips.empty()) {
        const Vector2Int size = OutputSize();
        area = {0, 0, size.x, size.y};
    } else {
        area = clips.back();
    }
    return r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h &&
           area.y < r.y + r.h;
}

void SdlRenderer::Clear(Color color) {
    const Color32 c = Color32::From(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    // SDL clears the whole target here, whatever clip is set.
    SDL_RenderClear(renderer);
}

void SdlRenderer::FillRect(const Rect& dst, Color color) {
    // Has to be asked before drawing: while an empty clip is on top, SDL still holds an older clip
    // rectangle and would let the fill through.
    if (ClippedAway())
        return;
    IntRect r = ToScreen(dst);
    // A fill thinner than a pixel (a grid line on a small screen) covers the pixel its middle
    // lies in, rather than vanishing wherever its edges round to the same pixel edge.
    if (r.w == 0 && dst.width > 0) {
        // For x from 10.6 to 11.3 both edges round to 11; the middle, 10.95, picks pixel 10.
        r.x = static_cast<int>(std::floor(dst.center().x));
        r.w = 1;
    }
    if (r.h == 0 && dst.height > 0) {
        // The extra 1 turns a row counted from the bottom into one counted from the top: with 100
        // rows, a middle at 20.3 lies in row 20 from below, which is row 79 from above.
        r.y = OutputSize().y - 1 - static_cast<int>(std::floor(dst.center().y));
        r.h = 1;
    }
    if (r.w <= 0 || r.h <= 0)
        return;
    const Color32 c = Color32::From(color);
    if (c.a == 0 || !Visible(r))
        return;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    // An opaque fill blended gives exactly the unblended pixels, and the software renderer
    // blends a pixel about three times slower than it writes one.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer, &rect);
}

// Makes the SDL texture on first use, then copies all the pixels into it. An existing entry must
// already have the texture's size, which Prepare sees to.
bool SdlRenderer::Upload(const Texture& texture, TextureEntry& entry) {
    if (entry.sdl == nullptr) {
        entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      texture.Width(), texture.Height());
        if (entry.sdl == nullptr) {
            Log::Error(std::string("SdlRenderer: cannot make a texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
        entry.width = texture.Width();
        entry.height = texture.Height();
        entry.filter = texture.GetFilterMode();
        SDL_SetTextureScaleMode(entry.sdl, ScaleModeOf(entry.filter));
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locked memory is for writing only and need not hold the old pixels, so the whole picture is
    // written each time. Its pitch can exceed the row's bytes, hence the copy row by row.
    if (SDL_LockTexture(entry.sdl, nullptr, &pixels, &pitch) != 0) {
        Log::Error(std::string("SdlRenderer: cannot upload a texture: ") + SDL_GetError());
        return false;
    }
    // Engine rows run bottom first and SDL's top first; the flip happens in this one copy.
    const auto source = texture.Pixels32();
    const size_t rowBytes = static_cast<size_t>(texture.Width()) * sizeof(Color32);
    for (int row = 0; row < texture.Height(); ++row) {
        const Color32* from = source.data() + static_cast<size_t>(texture.Height() - 1 - row) *
                                                  static_cast<size_t>(texture.Width());
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(row) * pitch, from,
                    rowBytes);
    }
    SDL_UnlockTexture(entry.sdl);
    // Set only after the copy, so when refreshing an existing texture fails, the older version
    // stays and the next Prepare tries again.
    entry.version = texture.Version();
    ++textureUploads;
    return true;
}

// Returns the up-to-date SDL texture, or null when it cannot be made or filled. The cache keeps
// ownership.
SDL_Texture* SdlRenderer::Prepare(const Texture& texture) {
    TextureEntry& entry = textures[&texture];
    // The map is keyed by address, and a new texture can land where a destroyed one was; the id
    // tells them apart. A changed size needs a new SDL texture too, as Upload fills the existing
    // one at its fixed size.
    const bool replaced =
        entry.sdl != nullptr && (entry.id != texture.Id() || entry.width != texture.Width() ||
                                 entry.height != texture.Height());
    if (replaced) {
        SDL_DestroyTexture(entry.sdl);
        entry = {};
    }
    entry.id = texture.Id();
    entry.lastUsed = frame;
    if ((entry.sdl == nullptr || entry.version != texture.Version()) && !Upload(texture, entry)) {
        return nullptr;
    }
    // A changed filter alone needs no new upload.
    if (entry.filter != texture.GetFilterMode()) {
        entry.filter = texture.GetFilterMode();
        SDL_SetTextureScaleMode(entry.sdl, ScaleModeOf(entry.filter));
    }
    return entry.sdl;
}

// Finds the copy of `from` scaled to width by height, or makes it when `make` is set. `upload` may
// be null only when `make` is false. A null result means there is no copy, and the caller decides
// what to do instead.
const SdlRenderer::StretchEntry* SdlRenderer::Stretched(const Texture& texture, SDL_Texture* upload,
                                                        const IntRect& from, int width, int height,
                                                        bool make) {
    // With the version in the key, changed pixels lead to a new copy; the outdated one is no
    // longer found and goes at a later Evict.
    const StretchKey key{
        texture.Id(), texture.Version(),      from.x, from.y, from.w, from.h, width,
        height,       texture.GetFilterMode()};
    if (auto it = stretches.find(key); it != stretches.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    if (!make)
        return nullptr;
    StretchEntry copy{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        width, height),
                      width,
                      height,
                      {},
                      frame};
    if (copy.sdl == nullptr)
        return nullptr;  // drawn stretched directly instead
    // The texels are copied as they are, alpha included; tint and blending come when the copy
    // is drawn.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    // A tint left on the upload by an earlier direct draw would otherwise be baked into the copy.
    SDL_SetTextureColorMod(upload, 255, 255, 255);
    SDL_SetTextureAlphaMod(upload, 255);
    const SDL_Rect source{from.x, from.y, from.w, from.h};
    const bool stretched = SDL_SetRenderTarget(renderer, copy.sdl) == 0 &&
                           SDL_RenderCopy(renderer, upload, &source, nullptr) == 0;
    // Must run while the copy is still the render target, because it reads the pixels back from
    // there.
    if (stretched)
        HoldRepeatedRowsOnce(copy);
    SDL_SetRenderTarget(renderer, previous);
    // Upload sets blending only when it creates the texture, so without this line later direct
    // draws would ignore alpha.
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
    if (!stretched) {
        SDL_DestroyTexture(copy.sdl);
        return nullptr;
    }
    // Set this late because HoldRepeatedRowsOnce may have put another texture in copy.sdl.
    SDL_SetTextureBlendMode(copy.sdl, SDL_BLENDMODE_BLEND);
    return &stretches.emplace(key, std::move(copy)).first->second;
}

// Replaces the copy's texture by one holding each run of equal neighbouring rows once, with `rows`
// naming the held row for each y. Six rows A A B B B C become three held rows and the indices 0 0
// 1 1 1 2. Only neighbours are compared, so A B A counts as three. On any failure, or when more
// than half the rows are distinct, the copy stays as it was and `rows` stays empty.
void SdlRenderer::HoldRepeatedRowsOnce(StretchEntry& copy) {
    const size_t rowPixels = static_cast<size_t>(copy.width);
    const int pitch = copy.width * static_cast<int>(sizeof(uint32_t));
    std::vector<uint32_t> held;
    std::vector<int> rows(static_cast<size_t>(copy.height));
    int distinct = 0;
    for (int y = 0; y < copy.height; ++y) {
        // Each row is read into the slot after the distinct ones; if it repeats the last of them,
        // the next read overwrites it. The pointer is taken after the resize, which can move the
        // buffer.
        held.resize((static_cast<size_t>(distinct) + 1) * rowPixels);
        uint32_t* row = held.data() + static_cast<size_t>(distinct) * rowPixels;
        const SDL_Rect line{0, y, copy.width, 1};
        if (SDL_RenderReadPixels(renderer, &line, SDL_PIXELFORMAT_RGBA32, row, pitch) != 0)
            return;
        if (distinct == 0 || std::memcmp(row, row - rowPixels, rowPixels * sizeof(uint32_t)) != 0)
            ++distinct;
        if (distinct * 2 > copy.height)
            return;
        rows[static_cast<size_t>(y)] = distinct - 1;
    }
    SDL_Texture* once = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, copy.width, distinct);
    if (once == nullptr)
        return;
    // `held` may end with one repeated row too many; the texture's height of `distinct` keeps it
    // out.
    if (SDL_UpdateTexture(once, nullptr, held.data(), pitch) != 0) {
        SDL_DestroyTexture(once);
        return;
    }
    // The old texture is given up only now that its replacement is filled.
    SDL_DestroyTexture(copy.sdl);
    copy.sdl = once;
    copy.rows = std::move(rows);
}

// `to` must have the copy's own size, as it does when it comes from the key. The tint is set at
// each draw because several draws can share one copy.
void SdlRenderer::DrawStretched(const StretchEntry& copy, const IntRect& to, Color32 tint) {
    SDL_SetTextureColorMod(copy.sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy.sdl, tint.a);
    if (copy.rows.empty()) {
        const SDL_Rect rect{to.x, to.y, to.w, to.h};
        SDL_RenderCopy(renderer, copy.sdl, nullptr, &rect);
        return;
    }
    // Only the rows inside the clip; rows held one after another go in one copy.
    const Vector2Int output = OutputSize();
    const IntRect area = clips.empty() ? IntRect{0, 0, output.x, output.y} : clips.back();
    // For a copy 200 high placed at y -30 over an area from 0 to 100, rows 30 up to but not
    // including 130 are drawn.
    const int first = std::max(0, area.y - to.y);
    const int last = std::min(copy.height, area.y + area.h - to.y);
    // A run goes on while the held index rises by one per row. The indices 0 0 1 1 1 2 take four
    // copies, of 1, 2, 1 and 2 rows: the second starts at y 1 and draws held rows 0 and 1
    // together.
    for (int y = first; y < last;) {
        const int held = copy.rows[static_cast<size_t>(y)];
        int run = 1;
        while (y + run < last && copy.rows[static_cast<size_t>(y + run)] == held + run)
            ++run;
        const SDL_Rect source{0, held, copy.width, run};
        const SDL_Rect rect{to.x, to.y + y, copy.width, run};
        SDL_RenderCopy(renderer, copy.sdl, &source, &rect);
        y += run;
    }
}

size_t SdlRenderer::StretchedPixels() const {
    size_t pixels = 0;
    for (const auto& [key, copy] : stretches) {
        // The held indices never decrease, so the last one plus 1 is the number of rows held.
        const size_t rows = copy.rows.empty() ? static_cast<size_t>(copy.height)
                                              : static_cast<size_t>(copy.rows.back() + 1);
        pixels += rows * static_cast<size_t>(copy.width);
    }
    return pixels;
}

// Picks one of three ways: a plain copy when the size stays the same, a cached stretched copy when
// it changes, and DrawZoomed when that copy would be too large.
void SdlRenderer::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                              Color tint) {
    const IntRect to = ToScreen(dst);
    const Color32 c = Color32::From(tint);
    if (to.w <= 0 || to.h <= 0 || c.a == 0)
        return;
    // A source reaching past the texture is cut to it, while the destination keeps its full size.
    const int left = std::clamp(Round(src.xMin()), 0, texture.Width());
    const int right = std::clamp(Round(src.xMax()), 0, texture.Width());
    const int bottom = std::clamp(Round(src.yMin()), 0, texture.Height());
    const int top = std::clamp(Round(src.yMax()), 0, texture.Height());
    if (right <= left || top <= bottom)
        return;
    // `from` counts rows from the top, as the upload does: in a texture 64 high, source y 0 to 16
    // becomes row 48 with height 16.
    IntRect from{left, texture.Height() - top, right - left, top - bottom};
    const bool scaled = from.w != to.w || from.h != to.h;

    if (ClippedAway() || !Visible(to)) {
        // Still on the screen, only outside this drawing's clip: its copies stay cached.
        auto it = textures.find(&texture);
        // The id check keeps a new texture at a reused address from prolonging its predecessor's
        // entry.
        if (it != textures.end() && it->second.id == texture.Id()) {
            it->second.lastUsed = frame;
            if (scaled)
                Stretched(texture, nullptr, from, to.w, to.h, false);
        }
        return;
    }
    const Vector2Int output = OutputSize();
    // Counted in 64 bits, since the two sides of a far zoomed picture can multiply past an int.
    // Decided before Prepare, so DrawZoomed needs no upload.
    if (scaled && int64_t{to.w} * to.h > MAX_COPY_SCREENS * int64_t{output.x} * output.y) {
        DrawZoomed(texture, from, dst, c);
        return;
    }
    SDL_Texture* sdl = Prepare(texture);
    if (sdl == nullptr)
        return;
    if (scaled) {
        if (const StretchEntry* copy = Stretched(texture, sdl, from, to.w, to.h, true)) {
            DrawStretched(*copy, to, c);
            return;
        }
    }
    const SDL_Rect source{from.x, from.y, from.w, from.h};
    const SDL_Rect rect{to.x, to.y, to.w, to.h};
    // Also reached when no stretched copy could be made; SDL then scales during this draw.
    // Stretched may have reset the tint, so it is set here in either case.
    SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdl, c.a);
    SDL_RenderCopy(renderer, sdl, &source, &rect);
}

// Works out only the pixels on the output, so the cost is bound by the output's size and not by
// the zoom. Each pixel takes a single texel, whatever the texture's filter mode.
void SdlRenderer::DrawZoomed(const Texture& texture, const IntRect& from, const Rect& dst,
                             Color32 tint) {
    const Vector2Int output = OutputSize();
    // The picture's edges on the output, from its top left, unrounded.
    const double left = dst.xMin(), right = dst.xMax();
    const double top = output.y - static_cast<double>(dst.yMax());
    const double bottom = output.y - static_cast<double>(dst.yMin());
    // Written as a negation so that NaN edges are turned away as well.
    if (!(right > left && bottom > top))
        return;
    // Its part on the output, with the edges rounded as every other drawing rounds them.
    const auto edge = [](double v, int size) {
        return static_cast<int>(std::clamp(std::round(v), 0.0, static_cast<double>(size)));
    };
    const int x0 = edge(left, output.x), x1 = edge(right, output.x);
    const int y0 = edge(top, output.y), y1 = edge(bottom, output.y);
    if (x1 <= x0 || y1 <= y0)
        return;
    SDL_Texture* part = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, x1 - x0, y1 - y0);
    if (part == nullptr)
        return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(part, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(part);
        return;
    }
    // The texel under the centre of each pixel: a column of `from` for each x, a row for each y.
    const auto texel = [](double centre, double start, double end, int first, int count) {
        // With 8 texels spread from -1000 to 3000, the pixel centre 0.5 gives 1000.5 / 4000 * 8,
        // about 2.001, so texel 2.
        const double at = std::floor((centre - start) / (end - start) * count);
        // The clamp matters at rounded edges: an end of 20.5 rounds to 21, so the last pixel's
        // centre is 20.5 itself, which would give `count`, one texel too far.
        return first + static_cast<int>(std::clamp(at, 0.0, static_cast<double>(count - 1)));
    };
    // The columns are the same for every row, so they are worked out once.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[static_cast<size_t>(x - x0)] = texel(x + 0.5, left, right, from.x, from.w);
    const auto source = texture.Pixels32();
    for (int y = y0; y < y1; ++y) {
        // `from` counts rows from the top, the texture's pixels from the bottom.
        const int row = texture.Height() - 1 - texel(y + 0.5, top, bottom, from.y, from.h);
        const Color32* line = source.data() + static_cast<size_t>(row) * texture.Width();
        auto* out = reinterpret_cast<Color32*>(static_cast<uint8_t*>(pixels) +
                                               static_cast<size_t>(y - y0) * pitch);
        for (size_t i = 0; i < columns.size(); ++i)
            out[i] = line[columns[i]];
    }
    SDL_UnlockTexture(part);
    SDL_SetTextureBlendMode(part, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(part, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(part, tint.a);
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(renderer, part, nullptr, &rect);
    // No cache holds this texture, so the next draw builds it anew.
    SDL_DestroyTexture(part);
}

// Looks the text up by its shape and renders it on a miss when `make` is set; otherwise a miss
// gives null. The result can be an entry without a texture.
SdlRenderer::TextEntry* SdlRenderer::FindText(std::string_view text, const TextStyle& style,
                                              float wrapWidth, bool make) {
    // Only the column goes into the key; the row merely moves the finished block, which TextRect
    // does.
    const int column = static_cast<int>(style.alignment) % 3;
    TextShapeKey(textKey, text, style, wrapWidth, column);
    auto it = texts.find(textKey);
    if (it == texts.end()) {
        if (!make)
            return nullptr;
        TextEntry entry;
        if (auto surface = fonts->Render(text, style, wrapWidth)) {
            entry.sdl = SDL_CreateTextureFromSurface(renderer, surface.get());
            if (entry.sdl == nullptr) {
                Log::Error(std::string("SdlRenderer: cannot make a text texture: ") +
                           SDL_GetError());
            } else {
                SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
                entry.width = surface->w;
                entry.height = surface->h;
            }
        }
        // Text with nothing to draw is cached too, so it is not laid out again every frame.
        ++textRenders;
        it = texts.emplace(textKey, entry).first;
    }
    // Lookups that draw nothing count as use too, so text that is only asked about stays cached.
    it->second.lastUsed = frame;
    return &it->second;
}

// The spare room is shared out by the fractions: a text 50 wide centred in a box 200 wide starts
// 75 in. A text 300 wide starts at -50 and sticks out equally on both sides.
SdlRenderer::IntRect SdlRenderer::TextRect(const TextEntry& entry, const TextStyle& style,
                                           const Rect& box) const {
    float across = 0, down = 0;
    Placement(style.alignment, across, down);
    const IntRect area = ToScreen(box);
    return {area.x + Round(static_cast<float>(area.w - entry.width) * across),
            area.y + Round(static_cast<float>(area.h - entry.height) * down), entry.width,
            entry.height};
}

void SdlRenderer::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    if (fonts == nullptr || text.empty())
        return;
    const Color32 c = Color32::From(style.color);
    if (c.a == 0)
        return;
    // Without wrapping the width is 0, so a change of the box's width does not call for another
    // rendering.
    const float wrapWidth = style.wrap ? box.width : 0;
    const TextEntry* entry = FindText(text, style, wrapWidth, false);
    if (entry == nullptr) {
        // Rendered only once some of it shows: the pages of a scroll view beside the one on show
        // are drawn every frame, all outside the clip.
        if (ClippedAway() || !Visible(TextRect(MeasuredText(text, style, wrapWidth), style, box)))
            return;
        entry = FindText(text, style, wrapWidth, true);
    }
    if (entry->sdl == nullptr)
        return;
    const IntRect r = TextRect(*entry, style, box);
    // Needed although visibility was tested above, since a text found in the cache skips that
    // test.
    if (ClippedAway() || !Visible(r))
        return;
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_SetTextureColorMod(entry->sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->sdl, c.a);
    SDL_RenderCopy(renderer, entry->sdl, nullptr, &rect);
}

// Answers without rendering: the size comes from the cached entry if there is one, otherwise from
// measuring. Text with no size gives an empty rectangle at the box's corner.
Rect SdlRenderer::TextBounds(std::string_view text, const TextStyle& style, const Rect& box) {
    if (fonts == nullptr || text.empty())
        return {box.x, box.y, 0, 0};
    const float wrapWidth = style.wrap ? box.width : 0;
    const TextEntry* entry = FindText(text, style, wrapWidth, false);
    const TextEntry size = entry != nullptr ? *entry : MeasuredText(text, style, wrapWidth);
    if (size.width <= 0 || size.height <= 0)
        return {box.x, box.y, 0, 0};
    const IntRect r = TextRect(size, style, box);
    // Turns the top-left position back to a lower-left one: on an output 100 high, top 70 and
    // height 20 give y 10.
    return {static_cast<float>(r.x), static_cast<float>(OutputSize().y - r.y - r.h),
            static_cast<float>(r.w), static_cast<float>(r.h)};
}

// The entry carries only a size and never enters the cache. `fonts` must not be null, which both
// callers check first.
SdlRenderer::TextEntry SdlRenderer::MeasuredText(std::string_view text, const TextStyle& style,
                                                 float wrapWidth) {
    if (!fonts->HasFaces())
        return {};
    // The measure lays the text out as its rendering does, so it is the rendering's size.
    const Vector2 size = fonts->Measure(text, style, wrapWidth);
    return {nullptr, static_cast<int>(size.x), static_cast<int>(size.y), 0};
}

void SdlRenderer::PushClip(const Rect& clip) {
    IntRect r = ToScreen(clip);
    r.w = std::max(r.w, 0);
    r.h = std::max(r.h, 0);
    if (!clips.empty()) {
        const IntRect& outer = clips.back();
        // An outer clip from 0 to 100 and a new one from 80 to 150 leave 80 to 100. If they do not
        // meet, right falls below left and the size becomes 0.
        const int left = std::max(r.x, outer.x), right = std::min(r.x + r.w, outer.x + outer.w);
        const int top = std::max(r.y, outer.y), bottom = std::min(r.y + r.h, outer.y + outer.h);
        r = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    // Empty clips are pushed as well, so that each PushClip has its PopClip.
    clips.push_back(r);
    // An empty clip is not handed to SDL, whose versions differ on what an empty clip rectangle
    // means; drawing is skipped instead while it is on top.
    if (r.w > 0 && r.h > 0) {
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderSetClipRect(renderer, &rect);
    }
}

void SdlRenderer::PopClip() {
    if (clips.empty()) {
        Log::Warning("SdlRenderer: PopClip without a matching PushClip");
        return;
    }
    clips.pop_back();
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else if (!ClippedAway()) {
        // The stack already holds the clip cut to its outer ones, so it can be handed to SDL as it
        // stands. If the clip now on top is empty, SDL's rectangle is left alone and draws are
        // skipped.
        const IntRect& r = clips.back();
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderSetClipRect(renderer, &rect);
    }
}

void SdlRenderer::Present() {
    if (!clips.empty()) {
        Log::Warning("SdlRenderer: a frame ended with clips still pushed; they are dropped");
        clips.clear();
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    SDL_RenderPresent(renderer);
    // Has to come before Evict, which takes frame - 1 as the frame just shown.
    ++frame;
    Evict();
}

void SdlRenderer::Evict() {
    // A stretched copy is as large as it is drawn, so it goes as soon as a frame does without
    // it: a size that changes every frame, as in a zoom, keeps one copy, not a hundred.
    const int64_t shown = frame - 1;
    // After frame 10 is shown the counter is 11: copies last used in frame 10 stay, those from
    // frame 9 go.
    std::erase_if(stretches, [shown](auto& item) {
        if (item.second.lastUsed >= shown)
            return false;
        SDL_DestroyTexture(item.second.sdl);
        return true;
    });
    const int64_t oldest = frame - EVICT_AFTER_FRAMES;
    // The key may be the address of a texture that no longer exists; it is not followed here.
    std::erase_if(textures, [oldest](auto& item) {
        if (item.second.lastUsed >= oldest)
            return false;
        SDL_DestroyTexture(item.second.sdl);
        return true;
    });
    std::erase_if(texts, [oldest](auto& item) {
        if (item.second.lastUsed >= oldest)
            return false;
        if (item.second.sdl != nullptr)
            SDL_DestroyTexture(item.second.sdl);
        return true;
    });
}

// Call it before Present, after which SDL no longer vouches for the contents of the back buffer.
// If reading fails, the error is logged and a picture is still returned.
std::shared_ptr<Texture> SdlRenderer::ReadPixels() const {
    const Vector2Int size = OutputSize();
    // At least 1 by 1, even when the output size is unknown and comes back as 0.
    auto shot = Texture::Create(std::max(size.x, 1), std::max(size.y, 1));
    std::vector<Color32> rows(static_cast<size_t>(shot->Width()) * shot->Height());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(),
                             shot->Width() * static_cast<int>(sizeof(Color32))) != 0) {
        Log::Error(std::string("SdlRenderer: cannot read the screen: ") + SDL_GetError());
    }
    std::vector<Color32> flipped(rows.size());
    const size_t width = static_cast<size_t>(shot->Width());
    for (size_t row = 0; row < static_cast<size_t>(shot->Height()); ++row) {
        // SDL delivers the top row first and the engine wants the bottom row first: with three
        // rows, row 0 is taken from row 2.
        std::memcpy(flipped.data() + row * width,
                    rows.data() + (static_cast<size_t>(shot->Height()) - 1 - row) * width,
                    width * sizeof(Color32));
    }
    shot->SetPixels32(flipped);
    shot->Apply();
    return shot;
}

}  // namespace engine
