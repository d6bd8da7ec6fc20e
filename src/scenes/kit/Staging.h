#pragma once

// How a 3D figure finds its place on a flat screen.
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Showcase.h"

#include <cmath>

namespace game::kit {

/// The canvas units that one world unit covers at a distance of 1 in front of the camera.
inline float FocalLength(const engine::Camera& camera)
{
    return engine::Screen::kCanvasHeight / 2 / std::tan(glm::radians(camera.fieldOfView / 2));
}

/// The draw order of a showcase that lies just over the screens of that sort order.
constexpr int JustOver(int sortOrder)
{
    return engine::draw_order::kScreenCanvas + sortOrder + 1;
}

} // namespace game::kit
