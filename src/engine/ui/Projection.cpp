/*
 * Maps between the plane of an object and viewport points, which run from 0 to 1 across the
 * picture, by one matrix to clip space. On a screen canvas the matrix starts from the canvas size
 * and takes in one local matrix per level on the way down; a world canvas, or an object on no
 * canvas, starts from the main camera.
 */
#include "engine/ui/Projection.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

Projection Projection::Of(const Canvas& canvas)
{
    if (!canvas.FillsScreen()) {
        return ThroughCamera(canvas.Object());
    }
    // Clip space is 2 wide with its origin in the middle: on a canvas 1000 units wide, x = 250
    // becomes 0.5, which is 0.75 in the viewport.
    const Vec2 scale = 2.0f / Service<Screen>().CanvasSize();
    return Projection(glm::scale(Mat4(1), Vec3(scale, 1)));
}

Projection Projection::Of(const SceneObject& object)
{
    if (const auto* canvas = object.Find<Canvas>()) {
        return Of(*canvas);
    }
    // Climbs by recursion to the nearest canvas, which ends it; the object itself has none here,
    // so there is a parent.
    return object.FindInParents<Canvas>() ? Of(*object.Parent()).ForChild(object.LocalMatrix()) : ThroughCamera(object);
}

Projection Projection::ThroughCamera(const SceneObject& object)
{
    const Ref<Camera> camera = Camera::Main();
    return Projection((camera ? camera->ProjectionMatrix() * camera->ViewMatrix() : Mat4(1)) * object.WorldMatrix());
}

Vec2 Projection::ToViewport(Vec2 local) const
{
    const Vec4 clip = toClip_ * Vec4(local, 0, 1);
    return Vec2(clip) / clip.w * 0.5f + 0.5f;
}

Rect Projection::ToViewport(const Rect& local) const
{
    std::array<Vec2, 4> corners = local.Corners();
    for (Vec2& corner : corners) {
        corner = ToViewport(corner);
    }
    // A turned or tilted rectangle is no upright box in the viewport, so all four corners count.
    return Rect::Enclosing(corners);
}

std::optional<Vec2> Projection::ToLocal(Vec2 viewportPoint) const
{
    const auto withoutDepth = [this](int column) {
        return glm::dvec3(toClip_[column].x, toClip_[column].y, toClip_[column].w);
    };
    // On the plane z is 0, so the third column adds nothing, and the depth row is not needed. What
    // is left is a 3 by 3 matrix that can be inverted.
    const glm::dmat3 planeToClip(withoutDepth(0), withoutDepth(1), withoutDepth(3));
    // Zero when the plane is seen edge on or scaled to nothing.
    if (glm::determinant(planeToClip) == 0) {
        return std::nullopt;
    }
    const glm::dvec3 local = glm::inverse(planeToClip) * glm::dvec3(viewportPoint * 2.0f - 1.0f, 1);
    // Here local.z is 1 / w, which is positive only in front of the camera.
    return local.z > 0 ? std::optional(Vec2(local / local.z)) : std::nullopt;
}

} // namespace engine
