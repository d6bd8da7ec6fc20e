#pragma once

#include "engine/scene/Math.h"

namespace engine {

/// The portrait picture inside the window (a service). A window that is too wide or too narrow gets bars.
/// Viewport coordinates run from (0, 0) at the picture's bottom left to (1, 1) at its top right.
class Screen {
public:
    static constexpr glm::ivec2 kUsualSize{540, 960};
    static constexpr float kCanvasHeight = 2688;
    static constexpr float kNarrowestAspect = 1242 / kCanvasHeight;
    static constexpr float kWidestAspect = 3.0f / 4.0f;

    void Resize(glm::ivec2 windowPixels);

    glm::ivec2 WindowSize() const { return window_; }
    glm::ivec2 PictureSize() const { return picture_; }
    /// The picture's bottom left corner in the window.
    glm::ivec2 PictureOrigin() const { return (window_ - picture_) / 2; }
    /// Width over height.
    float Aspect() const;
    Vec2 CanvasSize() const { return {kCanvasHeight * Aspect(), kCanvasHeight}; }
    float PixelsPerCanvasUnit() const { return static_cast<float>(picture_.y) / kCanvasHeight; }

    /// Window pixels count from the top left.
    Vec2 ToViewport(Vec2 windowPixel) const;
    Vec2 ToWindow(Vec2 viewportPoint) const;

private:
    glm::ivec2 window_ = kUsualSize;
    glm::ivec2 picture_ = kUsualSize;
};

} // namespace engine
