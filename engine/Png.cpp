#include "engine/Png.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

static_assert(sizeof(Color32) == 4, "pixels are handed to libpng as packed RGBA bytes");

namespace {
// The simplified API keeps its own state; this frees it however we leave.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

// Deflate packs at most 1032 bytes into one, so a file too short to hold the rows its header
// claims is refused before any pixel memory is taken: a tiny file that says 8192 x 8192 would
// otherwise cost a quarter of a gigabyte before libpng finds the data missing.
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;

int ChannelsOf(uint8_t colourType) {
    switch (colourType) {
        case 0:  // grey
        case 3:  // palette
            return 1;
        case 4:  // grey and alpha
            return 2;
        case 2:  // RGB
            return 3;
        default:  // RGBA
            return 4;
    }
}

void CheckDataCanHold(std::span<const uint8_t> bytes, png_uint_32 width, png_uint_32 height) {
    // libpng has checked the header by now: IHDR is the first chunk, after the signature and
    // the chunk's length and type, with the bit depth and the colour type after the size.
    constexpr std::size_t BIT_DEPTH_AT = 8 + 8 + 8;
    if (bytes.size() <= BIT_DEPTH_AT + 1)
        throw std::runtime_error("PNG: the header is cut short");
    const std::uint64_t bitsPerPixel =
        static_cast<std::uint64_t>(bytes[BIT_DEPTH_AT]) * ChannelsOf(bytes[BIT_DEPTH_AT + 1]);
    // Each row starts with a filter byte. Interlacing only adds rows, so this is the least.
    const std::uint64_t rowBytes = 1 + (width * bitsPerPixel + 7) / 8;
    const std::uint64_t least = rowBytes * height;
    if (bytes.size() * MAX_DEFLATE_RATIO < least) {
        throw std::runtime_error("PNG: " + std::to_string(bytes.size()) +
                                 " bytes cannot hold the " + std::to_string(width) + " x " +
                                 std::to_string(height) + " image the header claims");
    }
}

}  // namespace

std::shared_ptr<Texture> Png::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        throw std::runtime_error("PNG: no data");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(std::string("PNG: cannot read header: ") + image.message);
    }
    if (image.width < 1 || image.height < 1 || image.width > Texture::MAX_SIZE ||
        image.height > Texture::MAX_SIZE) {
        throw std::runtime_error("PNG: size " + std::to_string(image.width) + " x " +
                                 std::to_string(image.height) + " is outside 1.." +
                                 std::to_string(Texture::MAX_SIZE));
    }
    CheckDataCanHold(bytes, image.width, image.height);
    image.format = PNG_FORMAT_RGBA;
    auto texture = Texture::Create(static_cast<int>(image.width), static_cast<int>(image.height));
    std::vector<Color32> pixels(static_cast<std::size_t>(image.width) * image.height);
    // A negative stride makes libpng fill the buffer bottom row first, as textures keep it.
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        throw std::runtime_error(std::string("PNG: cannot decode pixels: ") + image.message);
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

std::vector<uint8_t> Png::Encode(const Texture& texture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    ImageGuard guard{image};
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    const void* pixels = texture.Pixels32().data();
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr)) {
        throw std::runtime_error(std::string("PNG: cannot encode: ") + image.message);
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride, nullptr)) {
        throw std::runtime_error(std::string("PNG: cannot encode: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
