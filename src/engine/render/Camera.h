#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Screen;

/// From clip space over the whole viewport to clip space over `part` of it, which may reach past it.
Mat4 ClipSpaceOver(const Rect& part);

/// The part of the viewport that the scene is drawn over: where the window is wider than the portrait picture and
/// shows it whole, the sides carry on the scene past the picture's edges, up to a picture's width and a quarter on
/// each side; elsewhere the viewport alone.
Rect SceneReach(const Screen& screen);

/// A perspective view along its object's +z. Viewport points run from (0, 0), bottom left, to (1, 1).
class Camera : public Component {
public:
    /// The active camera that became active last; empty when there is none.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    /// z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point, float distanceInFront) const;
    Ray RayThrough(Vec2 viewportPoint) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// The same view, with the same vertical angle and the same picture in the middle, onto a target that spans
    /// `reach` of the viewport.
    Mat4 ProjectionMatrix(const Rect& reach) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 300;
    /// Shows where nothing is drawn and no Atmosphere gives a sky.
    Color background = Color::FromHex(0x10171c);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    Vec2 HalfExtent() const;
};

} // namespace engine
