/*
 * Fills, blends and saves pictures held in memory. Colours are premultiplied on their way in, and
 * both Draw and SavePng rely on that.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {

Bitmap::Pixel Premultiplied(Color color)
{
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    // Storing into bytes cuts off the fraction, so adding 0.5 rounds: red at half alpha becomes
    // (128, 0, 0, 128). The clamp keeps values outside 0 to 1 from wrapping.
    return Vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f;
}

Bitmap::Bitmap(glm::ivec2 pixelSize, Color fill)
    : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y, Premultiplied(fill))
{
}

Bitmap Bitmap::Chequered(Color light, Color dark)
{
    constexpr glm::ivec2 kSquare{32, 32};
    Bitmap squares(2 * kSquare, light);
    const Bitmap darker(kSquare, dark);
    squares.Draw(darker, {});
    squares.Draw(darker, kSquare);
    return squares;
}

void Bitmap::Draw(const Bitmap& picture, glm::ivec2 corner)
{
    // Clipped to both pictures, so the corner may be negative or the picture may reach past the
    // edge.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + picture.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const glm::ivec4 over = picture.At(x - corner.x, y - corner.y);
            // Computed in ints, as the products exceed a byte; the 127 rounds the division. Alpha
            // 128 over 255 gives 128 + (255 * 127 + 127) / 255 = 255.
            At(x, y) = glm::min(over + (glm::ivec4(At(x, y)) * (255 - over.a) + 127) / 255, 255);
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::vector<std::uint32_t> words;
    words.reserve(pixels.size());
    for (const glm::uvec4 pixel : pixels) {
        // Cairo's ARGB32 is a premultiplied 32-bit word with alpha in the top byte, whatever the
        // machine's byte order. The surface borrows `words`, which must outlive it.
        words.push_back(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, size.x,
                                            size.y, size.x * static_cast<int>(sizeof(std::uint32_t))),
        cairo_surface_destroy);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace engine
