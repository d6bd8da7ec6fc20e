#include "engine/render/gl/Smoother.h"

namespace engine::gl {

Smoother::Smoother() = default;

void Smoother::Copy(const Target& target, const PixelBox& from, glm::ivec2 to, bool seeThrough)
{
    if (seeThrough) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    constexpr int kCorners = 4;
    const Vec2 size(target.Box().size);
    const Vec2 texel = 1.0f / size;
    const Vec2 low = (Vec2(from.origin) + 0.5f) * texel;
    const Vec2 high = (Vec2(from.origin + from.size) - 0.5f) * texel;

    const PixelBox box{to, from.size};
    box.SetAsViewport();
    box.SetAsScissor();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Program& program = seeThrough ? seeThrough_ : opaque_;
    program.Use();
    program.Set("uPicture", 0);
    program.Set("uTexel", texel);
    program.Set("uRoom", Vec4(low, high));
    program.Set("uShift", Vec2(from.origin - to));
    program.Set("uRoomTexels", glm::ivec4(from.origin, from.origin + from.size - 1));
    glBindTexture(GL_TEXTURE_2D, target.Result().Id());
    glBindVertexArray(none_.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners);
}

} // namespace engine::gl
