#include "engine/ui/PanZoomCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace engine {

float PanZoomCamera::Zoom() const
{
    return Object().Get<Camera>().fieldOfView;
}

void PanZoomCamera::SetZoom(float fieldOfView)
{
    Object().Get<Camera>().fieldOfView = std::clamp(fieldOfView, minZoom, maxZoom);
    fling_.Stop();
}

void PanZoomCamera::OnFrame()
{
    constexpr float kZoomPerNotch = 1.2f;

    const Input& input = Service<Input>();
    const float factor = input.Pinch() * std::pow(kZoomPerNotch, input.Wheel());
    if (factor != 1 && factor > 0 && PointerRouter::IsOverWorld(input.Position())) {
        ZoomAboutPointer(factor);
    }
    Pan();
}

void PanZoomCamera::Pan()
{
    const Input& input = Service<Input>();
    if (Service<PointerRouter>().DragsWorld() && UnscaledFrameTime() > 0) {
        const Vec2 step = PointOnPlane(input.Position() - input.Delta()) - PointOnPlane(input.Position());
        MoveBy(step);
        fling_.Follow(step);
    } else if (input.Held()) {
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
    return ray.At(-ray.origin.z / ray.direction.z);
}

} // namespace engine
