/*
 * Lets Cairo draw in a bitmap's own memory, then reorders the pixels in place when the picture is
 * taken. The members are built in the order bitmap, surface, context, since each needs the one
 * before it, and they are destroyed in reverse.
 */
#include "engine/render/Easel.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

/// Cairo keeps each pixel as one number in the machine's order, with alpha in its highest byte.
cairo_surface_t* SurfaceOver(Bitmap& bitmap)
{
    static_assert(sizeof(Bitmap::Pixel) == sizeof(std::uint32_t));
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                               static_cast<int>(bitmap.size.x * sizeof(Bitmap::Pixel)));
}

} // namespace

Easel::Easel(glm::ivec2 pixels)
    : bitmap_(pixels),
      surface_(SurfaceOver(bitmap_), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy)
{
}

Bitmap Easel::TakeBitmap()
{
    // The context holds a reference to the surface, so it goes first. The flush completes pending
    // drawing before the pixels are read.
    context_.reset();
    cairo_surface_flush(surface_.get());
    surface_.reset();
    const auto* words = reinterpret_cast<const unsigned char*>(bitmap_.pixels.data());
    for (std::size_t i = 0; i < bitmap_.pixels.size(); ++i) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, words + i * sizeof argb, sizeof argb);
        // The word 0x80402010 becomes red 0x40, green 0x20, blue 0x10, alpha 0x80. Colours stay
        // multiplied by alpha, as Cairo stores them.
        bitmap_.pixels[i] = Bitmap::Pixel(argb >> 16, argb >> 8, argb, argb >> 24);
    }
    return std::move(bitmap_);
}

} // namespace engine
