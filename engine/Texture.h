// A picture whose pixels live on the CPU as Color32, bottom row first: pixel (x, y) is at index
// y * width + x, with y = 0 the bottom row. Writes are visible to reads at once, but a renderer
// only uploads after Apply(), which bumps Version(); so many writes cost one upload. Reads outside
// the picture clamp to its edge and writes outside it are ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture {
public:
    enum class FilterMode { Point, Bilinear };

    static constexpr int MAX_SIZE = 8192;

    // Throws std::invalid_argument unless 1 <= width, height <= MAX_SIZE. Pixels start transparent.
    Texture(int width, int height);
    static std::shared_ptr<Texture> Create(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    FilterMode GetFilterMode() const { return filterMode; }
    void SetFilterMode(FilterMode mode) { filterMode = mode; }

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color32 color);
    void SetPixel(int x, int y, Color color) { SetPixel(x, y, Color32::From(color)); }

    // Every pixel, bottom row first.
    std::vector<Color> GetPixels() const;
    // The block whose lower-left pixel is (x, y), rows from its bottom up, each left to right.
    // Throws std::invalid_argument for a negative size.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // The pixels as stored, for renderers and encoders.
    std::span<const Color32> Pixels32() const { return pixels; }

    // Throw std::invalid_argument unless colors holds exactly one value per pixel written.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);

    // Makes the writes so far the content a renderer shows.
    void Apply();
    // Starts at 1 so that a renderer that has uploaded nothing (version 0) uploads once.
    uint64_t Version() const { return version; }
    int ApplyCount() const { return applyCount; }
    // Unique among the textures made in this run, so a renderer keying its uploads by address
    // can tell a new texture from a freed one that had the same address.
    uint64_t Id() const { return id; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width;
    int height;
    FilterMode filterMode = FilterMode::Bilinear;
    std::vector<Color32> pixels;
    uint64_t version = 1;
    int applyCount = 0;
    uint64_t id;
};

}  // namespace engine
