/*
 * Turns the object by speed times frame time, about the one chosen axis.
 */
#include "core/effects/Rotator.h"

#include "engine/scene/Time.h"

namespace game {

void Rotator::OnFrame()
{
    // A unit quaternion's x lies from -1 to 1, so its floor can be -1, 0 or 1.
    if (parentRotationStop != kNeverStop && std::floor(Object().Rotation().x) == parentRotationStop) {
        SetEnabled(false);
    }
    const auto degreesAbout = [this](int axis) { return axis == rotateDir ? rotateSpeed * engine::FrameTime() : 0; };
    Object().Turn({degreesAbout(kAboutX), degreesAbout(kAboutY), degreesAbout(kAboutZ)});
}

} // namespace game
