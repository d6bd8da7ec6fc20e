/*
 * Turns wheel, pinch and world drags into moves of the camera's object and changes of its field of
 * view. Zooming comes before panning, and both measure on the plane z = 0 what the pointer is
 * over, then shift the camera by the difference. The zoom is stored apart from the camera's actual
 * field of view, which Refit() derives from it for the canvas of now.
 */
#include "engine/ui/PanZoomCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How much less a landscape canvas sees than a portrait one at the same zoom.
float Lens()
{
    return Service<Screen>().CanvasHeight() / Screen::kCanvasHeight;
}

/// A vertical view of that angle seen through the lens.
float Through(float degrees, float lens)
{
    // The visible height goes with the tangent of half the angle, not with the angle: 60 degrees
    // through a lens of 0.5 become about 32.2, not 30.
    return lens == 1 ? degrees : glm::degrees(2 * std::atan(std::tan(glm::radians(degrees) / 2) * lens));
}

} // namespace

float PanZoomCamera::Zoom() const
{
    return zoom_.value_or(Object().Get<Camera>().fieldOfView);
}

void PanZoomCamera::SetZoom(float fieldOfView)
{
    zoom_ = std::clamp(fieldOfView, minZoom, maxZoom);
    Refit();
    fling_.Stop();
}

void PanZoomCamera::Refit()
{
    if (zoom_) {
        Object().Get<Camera>().fieldOfView = Through(*zoom_, Lens());
    }
}

float PanZoomCamera::ZoomOf(float fieldOfView) const
{
    return Through(fieldOfView, 1 / Lens());
}

void PanZoomCamera::OnFrame()
{
    constexpr float kZoomPerNotch = 1.2f;

    const Input& input = Service<Input>();
    const float factor = input.Pinch() * std::pow(kZoomPerNotch, input.Wheel());
    // Without pinch or wheel the factor is exactly 1. Two notches make 1.44, which takes a zoom of
    // 36 to 25.
    if (factor != 1 && factor > 0 && PointerRouter::IsOverWorld(input.Position())) {
        ZoomAboutPointer(factor);
    }
    Pan();
}

void PanZoomCamera::Pan()
{
    const Input& input = Service<Input>();
    if (Service<PointerRouter>().DragsWorld() && UnscaledFrameTime() > 0) {
        // Old point minus new, so the camera moves against the pointer and the ground stays under
        // it.
        const Vec2 step = PointOnPlane(input.Position() - input.Delta()) - PointOnPlane(input.Position());
        MoveBy(step);
        fling_.Follow(step);
    } else if (input.Held()) {
        // A press that does not drag the world halts the coasting.
        fling_.Stop();
    } else if (const Vec2 step = fling_.Coast(); step != Vec2(0)) {
        MoveBy(step);
    }
}

void PanZoomCamera::ZoomAboutPointer(float factor)
{
    const Vec2 pointer = Service<Input>().Position();
    const Vec2 before = PointOnPlane(pointer);
    SetZoom(Zoom() / factor);
    // The same pointer now meets another point of the plane; moving by the difference brings the
    // old one back, as far as the limits allow.
    MoveBy(before - PointOnPlane(pointer));
}

void PanZoomCamera::MoveBy(Vec2 offset)
{
    const Vec3 position = Object().Position();
    Object().SetPosition(Vec3(glm::clamp(Vec2(position) + offset, limits.min, limits.max), position.z));
}

Vec2 PanZoomCamera::PointOnPlane(Vec2 viewportPoint) const
{
    const Ray ray = Object().Get<Camera>().RayThrough(viewportPoint);
    // Solves for z = 0: from z = -10 with a direction of 0.5 in z, that is at 20. The ray must not
    // run parallel to the plane.
    return ray.At(-ray.origin.z / ray.direction.z);
}

} // namespace engine
