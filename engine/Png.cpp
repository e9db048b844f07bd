#include "engine/Png.h"

#include <png.h>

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
