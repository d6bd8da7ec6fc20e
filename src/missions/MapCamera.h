#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Lets the player drag the map, which lies in z = 0, and zoom it with the wheel or a pinch. The zoom is the field of
/// view of the camera on the same object.
class MapCamera : public engine::Behaviour {
public:
    static constexpr float kDistance = 27;

    float Zoom() const;
    void SetZoom(float fieldOfView);
    /// Stops a glide and centres the point.
    void LookAt(engine::Vec3 point);

    /// The view never leaves this area.
    engine::Rect bounds;

private:
    void OnFrame() override;

    void FollowDrag();
    void FollowZoom();
    void MoveBy(engine::Vec2 offset) const;
    engine::Vec2 ViewSize() const;

    bool dragging_ = false;
    /// Map units a second, kept after the finger lets go.
    engine::Vec2 glide_{0};
};

} // namespace game
