#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class SceneObject;

/// The camera's pass of one frame, interface included; the shadow pass is not counted.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
    /// What the sprites' pages and large pictures hold on the device.
    std::size_t spriteBytes = 0;
};

/// A studio picture of an object tree.
struct Portrait {
    glm::ivec2 size{256, 256};
    /// Degrees round the subject from its front (+z) toward +x, and degrees above it.
    Vec2 view{30, 15};
    /// The centre (xyz) and radius (w) of what to frame. Without it the whole subject fits.
    std::optional<Vec4> focus;
    /// Stands the subject on a floor of unit squares at y = 0, with its shadow.
    bool floor = false;
};

/// Draws the current World into the window. Make it after the Window and destroy it before; worlds may come and go.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the frame, ready for Window::Present().
    void Draw();
    /// Waits until the device has drawn everything.
    void Finish();
    const RenderStats& Stats() const;
    /// The next frame rasterizes every sprite it shows afresh and holds no other, as after the pages fill up and are
    /// begun again. Memory counted after it does not depend on how full the pages were.
    void BeginSpritesAgain();

    /// Both draw the frame afresh and take the whole window, bars and all.
    Bitmap Capture();
    void Screenshot(const std::filesystem::path& pngFile);

    /// Draws the meshes that are switched on in a tree, live or dormant, on a clear ground.
    Bitmap Photograph(const SceneObject& subject, const Portrait& portrait);
    /// A clear and two textured passes over the whole picture: the yardstick of a machine.
    void DrawEmptyFrame();

private:
    class Device;

    std::unique_ptr<Device> device_;
};

} // namespace engine
