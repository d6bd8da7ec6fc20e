#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Thin owners of the device's objects.
namespace engine::gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Create(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Whole pixels, from the bottom left.
struct PixelBox {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    /// The pixels of a part that is given in fractions of this box.
    PixelBox Part(const Rect& fractions) const;
    void SetAsViewport() const { glViewport(origin.x, origin.y, size.x, size.y); }
    void SetAsScissor() const { glScissor(origin.x, origin.y, size.x, size.y); }
};

/// A smoothly filtered, clamped texture, left bound.
Texture MakeTexture(glm::ivec2 size, GLenum format = GL_RGBA8, int levels = 1);
void Upload(const Bitmap& pixels, glm::ivec2 corner = {});
/// Drops the alpha, and dithers so that soft shades do not break into bands.
void UploadAsRgb565(const Bitmap& pixels, glm::ivec2 corner, int level = 0);
/// From the framebuffer that is bound for reading.
Bitmap ReadPixels(const PixelBox& box);
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset);
bool IsSoftwareDevice();

template <class T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage)
{
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// The shaders "shaders/NAME.vert" and ".frag", with some lines put before each.
class Program {
public:
    Program(std::string_view name, const std::string& defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }

    /// The program must be in use, and the name a literal. A uniform that it lacks is passed over.
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
    void Set(const char* name, glm::ivec4 value) { glUniform4i(Location(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, Vec4 value) { glUniform4f(Location(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec3> values);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, std::span<const glm::mat3x4> values);

private:
    GLint Location(const char* name);

    GLuint id_;
    std::map<std::string_view, GLint> locations_;
};

/// Somewhere to draw with depth, and a texture that takes the result. With more than one sample a pixel, its edges
/// are smooth; with one, the drawing goes straight into the texture.
class Target {
public:
    static constexpr int kSmoothSamples = 4;

    explicit Target(glm::ivec2 size, int samples = kSmoothSamples);

    PixelBox Box() const { return {{}, size_}; }
    /// Clears `box` and confines drawing to it.
    void Begin(const PixelBox& box, Color background) const;
    /// Brings `box` into the texture, and leaves that bound for reading.
    void Resolve(const PixelBox& box) const;
    const Texture& Result() const { return result_; }
    int Samples() const { return samples_; }

private:
    glm::ivec2 size_;
    int samples_;
    Renderbuffer color_;
    Renderbuffer depth_;
    Framebuffer drawn_;
    Texture result_;
    Framebuffer resolved_;
};

/// Copies from the framebuffer that is bound for reading to the one bound for drawing.
void Blit(const PixelBox& from, glm::ivec2 to);

} // namespace engine::gl
