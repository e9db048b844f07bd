// The engine's renderer over an SDL_Renderer, a window's or a software one on a surface.
//
// Each engine texture gets one SDL texture, uploaded again only when the texture's Version()
// moved on; rendered texts are cached by everything that shapes them (text, size, boldness,
// alignment, wrap width, line spacing) and tinted with their colour, so a colour or alpha change
// costs no new render. Entries not drawn during the last EVICT_AFTER_FRAMES frames are dropped
// at Present(), which bounds the memory of texts and of textures that are gone.
// A texture drawn at another size than its texels is stretched once into a copy of that size,
// kept while it is drawn every frame, and the copy is blended unscaled: SDL stretches a clipped
// copy from a rounded source rectangle, so only unscaled copies draw the same pixels whatever
// the clip, which is what repainting part of a screen relies on. A copy whose rows repeat (a
// sliced image's middle, a picture magnified into blocks) holds each run of equal rows once and
// draws it once per row it stands for. Drawing that falls outside the clip keeps its cache
// entries without touching a pixel, and a text is rendered only once some of it falls inside the
// clip (its bounds come from measuring it). A picture zoomed past MAX_COPY_SCREENS
// is neither copied nor handed to SDL whole (SDL stretches a copy that reaches past the output
// through a temporary surface of the copy's whole size): only its part on the output is sampled,
// texel under pixel centre, from its pixels as they are.
// Rectangles arrive with the origin at the lower left and are rounded to whole pixels edge by
// edge, so rectangles that share an edge neither overlap nor leave a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFonts;

class SdlRenderer final : public IRenderer {
public:
    static constexpr int64_t EVICT_AFTER_FRAMES = 120;
    // Stretched copies are made up to this many screens in area; past it a picture is sampled.
    static constexpr int64_t MAX_COPY_SCREENS = 4;

    // `renderer` must outlive this object; text is drawn through `fonts`, or not at all when it
    // is null.
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vector2Int OutputSize() const override;
    void Clear(Color color) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box) override;
    Rect TextBounds(std::string_view text, const TextStyle& style, const Rect& box) override;
    void PushClip(const Rect& clip) override;
    void PopClip() override;
    void Present() override;

    // What is on the output now, as an applied texture (bottom row first).
    std::shared_ptr<Texture> ReadPixels() const;

    // For tests and statistics.
    int TextureUploads() const { return textureUploads; }
    int TextRenders() const { return textRenders; }
    size_t CachedTextures() const { return textures.size(); }
    size_t CachedTexts() const { return texts.size(); }
    size_t CachedStretches() const { return stretches.size(); }
    // Pixels held by the stretched copies.
    size_t StretchedPixels() const;

private:
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;  // top-left origin, as SDL has it
    };
    struct TextureEntry {
        uint64_t id = 0;
        uint64_t version = 0;
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        Texture::FilterMode filter = Texture::FilterMode::Bilinear;
        int64_t lastUsed = 0;
    };
    struct TextEntry {
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    // One stretched copy: which texels of which upload, at what size and filter.
    struct StretchKey {
        uint64_t id = 0;
        uint64_t version = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        Texture::FilterMode filter = Texture::FilterMode::Bilinear;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        size_t operator()(const StretchKey& key) const;
    };
    struct StretchEntry {
        SDL_Texture* sdl = nullptr;
        int width = 0, height = 0;
        // For each row of the copy, the row of `sdl` that holds it; empty when `sdl` holds them
        // all in order.
        std::vector<int> rows;
        int64_t lastUsed = 0;
    };

    IntRect ToScreen(const Rect& r) const;
    bool ClippedAway() const {
        return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
    }
    // Whether any pixel of `r` is inside the output and the clip.
    bool Visible(const IntRect& r) const;
    SDL_Texture* Prepare(const Texture& texture);
    bool Upload(const Texture& texture, TextureEntry& entry);
    // The copy of `from` stretched to `width` x `height`, made when `make` and missing; null when
    // there is none.
    const StretchEntry* Stretched(const Texture& texture, SDL_Texture* upload, const IntRect& from,
                                  int width, int height, bool make);
    // Makes `copy`, the render target now, hold each run of equal rows once, when that at least
    // halves it.
    void HoldRepeatedRowsOnce(StretchEntry& copy);
    // Draws a copy unscaled at `to`, tinted.
    void DrawStretched(const StretchEntry& copy, const IntRect& to, Color32 tint);
    // Draws the part of `from` stretched to `dst` that lies on the output, sampled into a
    // texture of that part's size.
    void DrawZoomed(const Texture& texture, const IntRect& from, const Rect& dst, Color32 tint);
    // The cached rendering of a text, made when missing and `make`.
    TextEntry* FindText(std::string_view text, const TextStyle& style, float wrapWidth, bool make);
    // A text's size without rendering it, in an entry with no texture.
    TextEntry MeasuredText(std::string_view text, const TextStyle& style, float wrapWidth);
    IntRect TextRect(const TextEntry& entry, const TextStyle& style, const Rect& box) const;
    void Evict();

    SDL_Renderer* renderer;
    std::shared_ptr<SdlFonts> fonts;
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::unordered_map<std::string, TextEntry> texts;
    std::unordered_map<StretchKey, StretchEntry, StretchKeyHash> stretches;
    std::string textKey;  // reused, so a cache hit allocates nothing
    std::vector<IntRect> clips;
    int64_t frame = 0;
    int textureUploads = 0;
    int textRenders = 0;
};

}  // namespace engine
