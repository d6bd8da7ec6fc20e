#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Fling.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

/// Lets the player drag the camera across the world's plane z = 0 and zoom by wheel or pinch. It sits on the camera's
/// object, and carries on from wherever code puts that. Presses on a screen canvas are not its business.
class PanZoomCamera final : public Behaviour {
public:
    /// The vertical field of view, in degrees, that the camera has over a portrait canvas. Over a landscape one, which
    /// is fewer units high (see Screen), it sees that much less, so that what stands in the world keeps its size in
    /// canvas units.
    float Zoom() const;
    /// Also ends any coasting.
    void SetZoom(float fieldOfView);
    /// Gives the camera the field of view of the zoom over the canvas of now, once the screen has changed its shape.
    void Refit();
    /// The zoom at which the camera would have that field of view over the canvas of now.
    float ZoomOf(float fieldOfView) const;

    float minZoom = 8;
    float maxZoom = 60;
    /// Where the camera's x and y may lie.
    Rect limits{Vec2(-1000), Vec2(1000)};

private:
    static constexpr float kSpeedKept = 0.02f;
    static constexpr float kSlowestSpeed = 0.02f;

    void OnFrame() override;
    void Pan();
    void ZoomAboutPointer(float factor);
    void MoveBy(Vec2 offset);
    Vec2 PointOnPlane(Vec2 viewportPoint) const;

    Fling fling_{kSpeedKept, kSlowestSpeed};
    /// None until it is first set: the camera's own field of view.
    std::optional<float> zoom_;
};

} // namespace engine
