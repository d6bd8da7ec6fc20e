#include "engine/render/Easel.h"

#include <cstdint>
#include <cstring>

namespace engine {

Easel::Easel(glm::ivec2 pixels)
    : size_(pixels),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy)
{
}

Bitmap Easel::ToBitmap() const
{
    cairo_surface_flush(surface_.get());
    const unsigned char* row = cairo_image_surface_get_data(surface_.get());
    const int bytesPerRow = cairo_image_surface_get_stride(surface_.get());
    Bitmap bitmap(size_);
    Bitmap::Pixel* pixel = bitmap.pixels.data();
    for (int y = 0; y < size_.y; ++y, row += bytesPerRow) {
        for (int x = 0; x < size_.x; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            *pixel++ = Bitmap::Pixel(argb >> 16, argb >> 8, argb, argb >> 24);
        }
    }
    return bitmap;
}

} // namespace engine
