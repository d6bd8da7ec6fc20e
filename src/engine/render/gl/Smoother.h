#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Copies a picture drawn with one sample a pixel into the bound framebuffer, and softens the steps along its edges
/// on the way. Where samples cost as much as pixels, as on a software device, this gives smooth edges for a fraction
/// of the price of four samples.
class Smoother {
public:
    Smoother();

    /// Copies `from`, a part of a resolved target, to `to` in the framebuffer bound for drawing. An opaque picture
    /// replaces what is there; a see-through one, premultiplied over nothing, is laid over it.
    void Copy(const Target& target, const PixelBox& from, glm::ivec2 to, bool seeThrough);

private:
    static void Draw(Program& program, const Target& target, const PixelBox& from, glm::ivec2 to);

    /// Whether the window keeps a stencil, in which the pixels that were copied as they are are marked.
    bool marksEdges_;
    Program flat_{"smooth", "#define FLAT_ONLY\n"};
    Program opaque_{"smooth", ""};
    Program seeThrough_{"smooth", "#define SEE_THROUGH\n"};
    VertexArray none_;
};

} // namespace engine::gl
