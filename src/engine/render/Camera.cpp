/*
 * Converts between world, viewport and clip space for a perspective camera that looks along its
 * object's positive z. Active cameras are registered with the Stage, from which Main picks one.
 * Viewport points run from 0 to 1 over the picture, and HalfExtent links them to directions in
 * front of the camera.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 ClipSpaceOver(const Rect& part)
{
    // A point at viewport fraction f lies at f * 2 - 1 in clip space, and at (f - part.min) / part.size * 2 - 1 in
    // the part's: each axis is scaled, and shifted in proportion to w.
    const Vec2 scale = 1.0f / part.Size();
    // For the right half, min.x 0.5 and width 0.5 give scale 2 and shift -1, so clip x 0 goes to
    // -1 and 1 stays at 1.
    const Vec2 shift = (1.0f - 2.0f * part.min) * scale - 1.0f;
    Mat4 toPart(1);
    toPart[0][0] = scale.x;
    toPart[1][1] = scale.y;
    toPart[3][0] = shift.x;
    toPart[3][1] = shift.y;
    return toPart;
}

Rect SceneReach(const Screen& screen)
{
    // Scenes are built for the portrait picture and a window of about twice its width; farther out they end.
    constexpr float kWidestSide = 1.25f;

    const Screen::Part& picture = screen.Parts().front();
    const int width = screen.PictureSize().x;
    if (screen.IsDrawnApart() || picture.origin.x <= 0) {
        return kUnitRect;
    }
    const int widest = RoundToInt(kWidestSide * static_cast<float>(width));
    // A picture 1000 wide in the middle of a window 2000 wide reaches from -0.5 to 1.5. In one
    // 4000 wide, each side is cut from 1500 to 1250, which gives -1.25 to 2.25.
    const int left = std::min(picture.origin.x, widest);
    const int right = std::min(screen.WindowSize().x - picture.origin.x - width, widest);
    const auto share = [width](int pixels) { return static_cast<float>(pixels) / static_cast<float>(width); };
    return {{-share(left), 0}, {share(width + right), 1}};
}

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
    // Half the width and height of the view at distance 1; the field of view is the vertical one.
    return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    // The conjugate undoes the rotation. The returned z is the distance in front, negative behind
    // the camera; at zero the division is skipped and the point counts as centred.
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vec2 offCenter = seen.z == 0 ? Vec2(0) : Vec2(seen) / (HalfExtent() * seen.z);
    return {offCenter * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distanceInFront) const
{
    // The inverse of WorldToViewport; the distance is measured along the view axis, not along the
    // ray.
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
    // glm::translate multiplies from the right, so points are moved first and rotated afterwards.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Mat4 Camera::ProjectionMatrix(const Rect& reach) const
{
    // The remapping stands on the left because it acts on clip coordinates, after the projection.
    return ClipSpaceOver(reach) * ProjectionMatrix();
}

} // namespace engine
