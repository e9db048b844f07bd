/*
 * Stores a picture as one flat array of Color32 and converts to and from Color at the edges of the
 * interface. Single-pixel access defines what happens outside the picture, and the block methods
 * go through it, so they follow the same rules. Whole-picture writes touch the array directly and
 * need an exact count. Writing leaves the version alone; Apply is the separate step that tells a
 * renderer to upload.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
void CheckCount(std::size_t given, std::size_t wanted) {
    if (given != wanted) {
        throw std::invalid_argument("Texture: " + std::to_string(given) + " colours given for " +
                                    std::to_string(wanted) + " pixels");
    }
}
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> nextId{1};

void CheckBlockSize(int blockWidth, int blockHeight) {
    if (blockWidth < 0 || blockHeight < 0) {
        throw std::invalid_argument("Texture: negative block size " + std::to_string(blockWidth) +
                                    " x " + std::to_string(blockHeight));
    }
}
}  // namespace

// The id is taken before the size is checked, so a rejected size uses one up and ids can have
// gaps.
Texture::Texture(int width_, int height_) : width(width_), height(height_), id(nextId++) {
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE) {
        throw std::invalid_argument("Texture: size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is outside 1.." +
                                    std::to_string(MAX_SIZE));
    }
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                  Color32{0, 0, 0, 0});
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

Color32 Texture::GetPixel32(int x, int y) const {
    // With width 4, x = -1 reads column 0 and x = 9 reads column 3. The range is valid because the
    // constructor refuses sizes below 1.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (Contains(x, y))
        pixels[static_cast<std::size_t>(y) * width + x] = color;
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(pixels.size());
    for (Color32 p : pixels)
        colors.push_back(p.ToColor());
    return colors;
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // Must come before the reserve, where a negative size would turn into a huge unsigned one.
    CheckBlockSize(blockWidth, blockHeight);
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row) {
        for (int col = 0; col < blockWidth; ++col)
            colors.push_back(GetPixel(x + col, y + row));
    }
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    // Checked before the first write, so a wrong count throws with the picture unchanged.
    CheckCount(colors.size(), pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color32::From(colors[i]);
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight,
                        std::span<const Color> colors) {
    CheckBlockSize(blockWidth, blockHeight);
    CheckCount(colors.size(), static_cast<std::size_t>(blockWidth) * blockHeight);
    std::size_t i = 0;
    for (int row = 0; row < blockHeight; ++row) {
        // The source index moves on even for pixels that fall outside, which keeps the rest
        // aligned: a 2 x 1 block at x = -1 drops its first colour and puts the second in column 0.
        for (int col = 0; col < blockWidth; ++col)
            SetPixel(x + col, y + row, colors[i++]);
    }
}

void Texture::SetPixels32(std::span<const Color32> colors) {
    CheckCount(colors.size(), pixels.size());
    std::copy(colors.begin(), colors.end(), pixels.begin());
}

void Texture::Apply() {
    // The two counters start apart, so after one Apply the version is 2 and the count 1.
    ++version;
    ++applyCount;
}

}  // namespace engine
