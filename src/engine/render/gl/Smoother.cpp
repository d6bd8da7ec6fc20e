/*
 * Draws part of a resolved target as a strip of four corners, with one of three variants of the
 * same program. An opaque copy takes two passes, parted by stencil marks, if the window has a
 * stencil; otherwise a single pass does it all. Blending, depth test and culling stay as Copy set
 * them, so later drawing must set its own.
 */
#include "engine/render/gl/Smoother.h"

namespace engine::gl {
namespace {

constexpr GLint kCopied = 1;

// Leaves the window's framebuffer bound. The constructor calls it, so a Smoother needs a current
// context.
bool WindowHasStencil()
{
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits > 0;
}

} // namespace

Smoother::Smoother() : marksEdges_(WindowHasStencil()) {}

void Smoother::Copy(const Target& target, const PixelBox& from, glm::ivec2 to, bool seeThrough)
{
    if (seeThrough) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const PixelBox box{to, from.size};
    box.SetAsViewport();
    box.SetAsScissor();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, target.Result().Id());
    glBindVertexArray(none_.Id());
    if (seeThrough || !marksEdges_) {
        Draw(seeThrough ? seeThrough_ : opaque_, target, from, to);
        return;
    }
    // The flat pixels are copied first and marked; the softening then runs only where they left a gap, and the
    // device passes over every block of pixels that has none.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(~0U);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, kCopied, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Draw(flat_, target, from, to);
    glStencilFunc(GL_NOTEQUAL, kCopied, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Draw(opaque_, target, from, to);
    glDisable(GL_STENCIL_TEST);
}

void Smoother::Draw(Program& program, const Target& target, const PixelBox& from, glm::ivec2 to)
{
    constexpr int kCorners = 4;
    const Vec2 size(target.Box().size);
    const Vec2 texel = 1.0f / size;
    // The centres of the outermost texels, so that linear filtering between them takes in nothing
    // outside `from`: 100 texels from 0 in a width of 200 give 0.0025 to 0.4975.
    const Vec2 low = (Vec2(from.origin) + 0.5f) * texel;
    const Vec2 high = (Vec2(from.origin + from.size) - 0.5f) * texel;
    program.Use();
    program.Set("uPicture", 0);
    program.Set("uTexel", texel);
    program.Set("uRoom", Vec4(low, high));
    // Leads from a framebuffer pixel back to its texel: copying from 10 to 4 gives 6, so pixel 4
    // reads texel 10.
    program.Set("uShift", Vec2(from.origin - to));
    program.Set("uRoomTexels", glm::ivec4(from.origin, from.origin + from.size - 1));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners);
}

} // namespace engine::gl
