/*
 * Paints bitmaps and converts them to and from PNG in memory, with stb doing the coding. PNG data
 * runs from the top row down and a Bitmap from the bottom up, so both directions pass through
 * FlipRows(). The stb implementation macros may be defined in only one source file of a program,
 * or its functions would be defined twice.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {
namespace {

constexpr int kChannels = 4;

const stbi_uc* Bytes(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

[[noreturn]] void ThrowUnreadable() {
    throw std::runtime_error(std::string("unreadable picture: ") + stbi_failure_reason());
}

// Row y lands in row size.y - 1 - y, so of three rows the first and last change places.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, ivec2 size) {
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * kChannels;
    std::vector<std::uint8_t> flipped(rowBytes * size.y);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(pixels + rowBytes * y, rowBytes, flipped.data() + rowBytes * (size.y - 1 - y));
    }
    return flipped;
}

}  // namespace

Color Bitmap::At(ivec2 pixel) const {
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Only the byte index
    // is checked, so x must be below size.x.
    const std::size_t at = (static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * kChannels;
    return {rgba.at(at) / 255.0f, rgba.at(at + 1) / 255.0f, rgba.at(at + 2) / 255.0f, rgba.at(at + 3) / 255.0f};
}

Bitmap PaintBitmap(ivec2 size, const std::function<Color(vec2 uv)>& colorAt) {
    Bitmap bitmap{size, {}};
    bitmap.rgba.reserve(static_cast<std::size_t>(size.x) * size.y * kChannels);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = colorAt((vec2(x, y) + 0.5f) / vec2(size));
            for (float channel : {color.r, color.g, color.b, color.a}) {
                // Clamping keeps the cast in range, and adding a half rounds to nearest: 0.5
                // becomes 128.
                bitmap.rgba.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f));
            }
        }
    }
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    const auto topFirst = FlipRows(bitmap.rgba.data(), bitmap.size);
    // The last argument, a stride of 0, means the rows are packed without gaps.
    if (!stbi_write_png_to_func(append, &file, bitmap.size.x, bitmap.size.y, kChannels, topFirst.data(), 0)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return file;
}

Bitmap DecodePng(std::string_view bytes) {
    ivec2 size;
    // stb converts the picture to four channels whatever the file holds. The pointer frees its
    // buffer even if FlipRows() throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(Bytes(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) ThrowUnreadable();
    return {size, FlipRows(pixels.get(), size)};
}

// Reads the size without decoding the pixels.
ivec2 PngSize(std::string_view bytes) {
    ivec2 size;
    if (!stbi_info_from_memory(Bytes(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        ThrowUnreadable();
    }
    return size;
}

}  // namespace engine
