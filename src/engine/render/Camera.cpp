#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Ref<Camera> Camera::Main()
{
    return Newest(Service<Stage>().cameras);
}

void Camera::OnActivate()
{
    Service<Stage>().cameras.Add(*this);
}

void Camera::OnDeactivate()
{
    Service<Stage>().cameras.Remove(*this);
}

float Camera::Aspect() const
{
    return Service<Screen>().Aspect();
}

Vec2 Camera::HalfExtent() const
{
    return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vec2 offCenter = seen.z == 0 ? Vec2(0) : Vec2(seen) / (HalfExtent() * seen.z);
    return {offCenter * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distanceInFront) const
{
    const Vec3 seen = Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1) * distanceInFront;
    return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::RayThrough(Vec2 viewportPoint) const
{
    const Vec3 direction = glm::normalize(Vec3((viewportPoint * 2.0f - 1.0f) * HalfExtent(), 1));
    return {Object().Position(), Object().Rotation() * direction};
}

Mat4 Camera::ViewMatrix() const
{
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

} // namespace engine
