/*
 * Pulses an icon between full and 95 percent size while it is active, and puts it over the
 * followed object again in each frame.
 */
#include "battle/units/AimIcon.h"

#include "battle/flow/ScreenPlacement.h"

namespace game {

void AimIcon::OnActivate()
{
    constexpr float kPulseScale = 0.95f;
    constexpr float kPulseSeconds = 0.25f;

    RepositionHealthBar();
    tween_ = engine::Tween(Object(), kPulseSeconds).Scale(kPulseScale).PingPong(repeater);
}

void AimIcon::OnDeactivate()
{
    // The pulse may be cut off at any size, so the scale is reset for the next showing.
    tween_.Remove();
    Object().SetLocalScale(1);
}

void AimIcon::RepositionHealthBar() const
{
    if (objectToFollow) {
        PlaceOver(Object(), objectToFollow->Position());
    }
}

} // namespace game
