/*
 * Wraps the OpenGL ES calls for shader programs, textures, pixel transfer and offscreen drawing.
 * Much of it acts on whatever is bound at the time, so the order of calls matters: `MakeTexture`
 * leaves its texture bound, and the uploads write to the bound one. A `Target` goes through
 * `Begin`, the drawing and then `Resolve`, after which its texture holds the picture. A shader
 * that is absent, or that fails to compile or link, ends in a `FatalError`.
 */
#include "engine/render/gl/Gl.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

// Deleting the shader right after attaching it only marks it. The program keeps it alive, so its
// status and log can still be read below.
void AttachShader(GLuint program, GLenum kind, const std::string& path, const std::string& defines)
{
    const std::optional<std::string> body = ReadAsset(path);
    if (!body) {
        throw FatalError(DamagedAssetMessage(path + ": the file is missing"));
    }
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}#line 1\n{}", defines, *body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw FatalError(DamagedAssetMessage(fmt::format("{}: {}", path, log.data())));
    }
}

void AttachSamples(const Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

/// Each channel's value reduced to five and to six bits, for each threshold of the two by two pattern: the threshold,
/// out of 255, is added to the channel's share of a step before it is rounded down.
struct Reductions {
    // Two by two, so that the pattern averages out as soon as the texture is seen a little smaller.
    static constexpr std::array<int, 4> kThresholds{32, 160, 224, 96};
    static constexpr int kValues = 256;
    using Table = std::array<std::array<std::uint8_t, kValues>, kThresholds.size()>;

    // A value of 100 is 12.16 steps of five bits: (100 * 31 + 32) / 255 gives 12, as do the
    // thresholds 160 and 96, while 224 gives 13. One pixel in four is thus a step brighter. As
    // every threshold is below 255, 0 stays 0 and 255 lands on the top step.
    static Table Reduced(int bits)
    {
        Table table{};
        for (std::size_t pattern = 0; pattern < kThresholds.size(); ++pattern) {
            for (int value = 0; value < kValues; ++value) {
                table[pattern][value] =
                    static_cast<std::uint8_t>((value * ((1 << bits) - 1) + kThresholds[pattern]) / 255);
            }
        }
        return table;
    }

    Table five = Reduced(5);
    Table six = Reduced(6);
};

} // namespace

// Rounds the edges and not the size, so parts that share an edge neither overlap nor leave a gap:
// a box 10 wide, cut at 0.33, gives widths of 3 and 7. The size is never negative.
PixelBox PixelBox::Part(const Rect& fractions) const
{
    const Rect inside = fractions.Intersection(kUnitRect);
    const glm::ivec2 low = glm::round(inside.min * Vec2(size));
    const glm::ivec2 high = glm::round(inside.max * Vec2(size));
    return {origin + low, glm::max(high - low, 0)};
}

Texture MakeTexture(glm::ivec2 size, GLenum format, int levels)
{
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Upload(const Bitmap& pixels, glm::ivec2 corner)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data());
}

void UploadAsRgb565(const Bitmap& pixels, glm::ivec2 corner, int level)
{
    static const Reductions reductions;
    std::vector<std::uint16_t> packed(pixels.pixels.size());
    for (int y = 0; y < pixels.size.y; ++y) {
        const Bitmap::Pixel* from = &pixels.At(0, y);
        std::uint16_t* to = &packed[static_cast<std::size_t>(y) * pixels.size.x];
        // The pattern follows the place in the texture, not in the bitmap, so that bands join
        // without a seam. A band that starts at row 3 begins with the thresholds 224 and 96.
        const std::size_t rowPattern = 2 * ((corner.y + y) % 2);
        for (int x = 0; x < pixels.size.x; ++x) {
            const std::size_t pattern = rowPattern + (corner.x + x) % 2;
            const Bitmap::Pixel pixel = from[x];
            to[x] =
                static_cast<std::uint16_t>(reductions.five[pattern][pixel.r] << 11 |
                                           reductions.six[pattern][pixel.g] << 5 | reductions.five[pattern][pixel.b]);
        }
    }
    // At the default alignment of four, a row of 3 pixels, which is 6 bytes, would be taken to
    // fill 8. The setting stays at two, which the four-byte pixels of `Upload` also meet.
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(std::uint16_t));
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.size.x, pixels.size.y, GL_RGB,
                    GL_UNSIGNED_SHORT_5_6_5, packed.data());
}

Bitmap ReadPixels(const PixelBox& box)
{
    Bitmap picture(box.size);
    glReadPixels(box.origin.x, box.origin.y, box.size.x, box.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < box.size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + box.size.x, &picture.At(0, box.size.y - 1 - y));
    }
    return picture;
}

// Whole-number types are normalised, so a signed byte of 127 or an unsigned one of 255 reaches the
// shader as 1. The layout and the buffer must be bound beforehand.
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

bool IsSoftwareDevice()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

Program::Program(std::string_view name, const std::string& defines) : id_(glCreateProgram())
{
    AttachShader(id_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    AttachShader(id_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        throw FatalError(DamagedAssetMessage(fmt::format("shaders/{}: {}", name, log.data())));
    }
}

// A uniform that the program lacks is remembered as -1, which the device ignores when it is set.
// The map keeps a view of the name and no copy, hence the need for literals.
GLint Program::Location(const char* name)
{
    const auto [location, isNew] = locations_.try_emplace(name);
    if (isNew) {
        location->second = glGetUniformLocation(id_, name);
    }
    return location->second;
}

void Program::Set(const char* name, std::span<const Vec3> values)
{
    glUniform3fv(Location(name), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Program::Set(const char* name, std::span<const Vec4> values)
{
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Program::Set(const char* name, std::span<const glm::mat3x4> values)
{
    glUniformMatrix3x4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE,
                         reinterpret_cast<const float*>(values.data()));
}

// Depth needs as many samples as colour, or the framebuffer is incomplete. With one sample both
// framebuffers share the result texture, and `color_` gets no storage.
Target::Target(glm::ivec2 size, int samples) : size_(size), samples_(samples), result_(MakeTexture(size))
{
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id());
    if (samples > 1) {
        AttachSamples(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result_.Id(), 0);
    }
    AttachSamples(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples > 1 ? samples : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result_.Id(), 0);
}

void Target::Begin(const PixelBox& box, Color background) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id());
    // The viewport spans the whole target, so the picture falls in the same place whatever the
    // box. The scissor limits the clear as well, and a depth clear does nothing while depth writes
    // are off.
    Box().SetAsViewport();
    box.SetAsScissor();
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::Resolve(const PixelBox& box) const
{
    if (samples_ == 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.Id());
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Id());
    // A framebuffer with several samples can only be copied to the same place and in the same
    // format. Drawing is left bound to `resolved_`, so more drawing needs another `Begin`.
    Blit(box, box.origin);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.Id());
}

void Blit(const PixelBox& from, glm::ivec2 to)
{
    const glm::ivec2 fromEnd = from.origin + from.size;
    const glm::ivec2 toEnd = to + from.size;
    // The scissor clips copies too, so one left from earlier drawing would cut this one.
    PixelBox{to, from.size}.SetAsScissor();
    glBlitFramebuffer(from.origin.x, from.origin.y, fromEnd.x, fromEnd.y, to.x, to.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl
