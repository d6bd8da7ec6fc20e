#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace engine {

/// A clear picture for Cairo to draw on: drawings and text become bitmaps here. Private to the engine.
class Easel {
public:
    explicit Easel(glm::ivec2 pixels);

    cairo_t* Context() const { return context_.get(); }
    Bitmap ToBitmap() const;

private:
    glm::ivec2 size_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace engine
