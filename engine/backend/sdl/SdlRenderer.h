// The engine's renderer over an SDL_Renderer, a window's or a software one on a surface.
//
// Each engine texture gets one SDL texture, uploaded again only when the texture's Version()
// moved on; rendered texts are cached by everything that shapes them (text, size, boldness,
// alignment, wrap width, line spacing) and tinted with their colour, so a colour or alpha change
// costs no new render. Entries not drawn during the last EVICT_AFTER_FRAMES frames are dropped
// at Present(), which bounds the memory of texts and of textures that are gone.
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

    IntRect ToScreen(const Rect& r) const;
    bool ClippedAway() const {
        return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
    }
    SDL_Texture* Prepare(const Texture& texture);
    bool Upload(const Texture& texture, TextureEntry& entry);
    void Evict();

    SDL_Renderer* renderer;
    std::shared_ptr<SdlFonts> fonts;
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::unordered_map<std::string, TextEntry> texts;
    std::string textKey;  // reused, so a cache hit allocates nothing
    std::vector<IntRect> clips;
    int64_t frame = 0;
    int textureUploads = 0;
    int textRenders = 0;
};

}  // namespace engine
