#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

void Screen::Resize(glm::ivec2 windowPixels)
{
    window_ = glm::max(windowPixels, 1);
    const Vec2 size(window_);
    picture_ = {std::clamp(RoundToInt(size.y * kWidestAspect), 1, window_.x),
                std::clamp(RoundToInt(size.x / kNarrowestAspect), 1, window_.y)};
}

float Screen::Aspect() const
{
    const Vec2 size(picture_);
    return std::clamp(size.x / size.y, kNarrowestAspect, kWidestAspect);
}

Vec2 Screen::ToViewport(Vec2 windowPixel) const
{
    const Vec2 fromBottom(windowPixel.x, static_cast<float>(window_.y) - windowPixel.y);
    return (fromBottom - Vec2(PictureOrigin())) / Vec2(picture_);
}

Vec2 Screen::ToWindow(Vec2 viewportPoint) const
{
    const Vec2 fromBottom = viewportPoint * Vec2(picture_) + Vec2(PictureOrigin());
    return {fromBottom.x, static_cast<float>(window_.y) - fromBottom.y};
}

} // namespace engine
