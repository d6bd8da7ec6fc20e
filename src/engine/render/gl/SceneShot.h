#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Shot.h"

namespace engine::gl {

/// The 3D scene as the camera sees it through a window of a target that spans `reach` of the viewport, in the light
/// of the present world.
Shot SceneShot(const Camera& camera, const Rect& window, const Rect& reach = kUnitRect);
/// The same view in the light of a showcase.
Shot ShowcaseShot(const Camera& camera);

/// The fractions of the picture that the subjects may reach into.
Rect Footprint(std::span<const Subject> subjects, const Mat4& worldToClip);

} // namespace engine::gl
