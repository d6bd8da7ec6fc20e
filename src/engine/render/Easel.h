#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace engine {

/// A clear picture for Cairo to draw on: drawings and text become bitmaps here. Private to the engine.
/// Cairo draws straight into the bitmap's own pixels, so that a large picture is never held twice.
class Easel {
public:
    explicit Easel(glm::ivec2 pixels);

    /// Void once the bitmap is taken.
    cairo_t* Context() const { return context_.get(); }
    /// Ends the drawing and gives up the picture.
    Bitmap TakeBitmap();

private:
    Bitmap bitmap_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace engine
