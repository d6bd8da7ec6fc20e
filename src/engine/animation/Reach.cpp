/*
 * Poses a two-bone limb in closed form: the law of cosines places the middle joint, then the
 * segments are turned towards it from the root down, since each local rotation depends on the one
 * above.
 */
#include "engine/animation/Reach.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Reach(SceneObject& end, const SceneObject& goal, Vec3 bend)
{
    SceneObject& lower = *end.Parent();
    SceneObject& upper = *lower.Parent();
    const Vec3 way = upper.Parent()->ToLocal(goal.Position()) - upper.LocalPosition();
    // A figure that is scaled to nothing has no space to measure in.
    if (!std::isnormal(glm::length(way))) {
        return;
    }
    const float upperLength = glm::length(lower.LocalPosition());
    const float lowerLength = glm::length(end.LocalPosition());
    // A goal out of reach is aimed at with the limb straight.
    const float distance = std::min(glm::length(way), upperLength + lowerLength);

    const Vec3 along = Normalized(way);
    const Vec3 hinge = Normalized(glm::cross(along, bend));
    // With lengths 3 and 4 and a distance of 5, the joint lies 1.8 ahead and 2.4 aside.
    const float ahead = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    // A goal too near for the two lengths would make the root's argument negative.
    const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
    const Vec3 joint = along * ahead + glm::cross(hinge, along) * aside;

    const Vec3 restHinge = glm::cross(end.LocalPosition(), lower.LocalPosition());
    const auto pointing = [&](Vec3 restDirection, Vec3 direction) {
        return LookRotation(direction, hinge) * glm::inverse(LookRotation(restDirection, restHinge));
    };
    upper.SetLocalRotation(pointing(lower.LocalPosition(), joint));
    // Takes out the upper segment's new rotation, which the lower one inherits.
    lower.SetLocalRotation(glm::inverse(upper.LocalRotation()) *
                           pointing(end.LocalPosition(), along * distance - joint));
    end.SetRotation(goal.Rotation());
}

} // namespace engine
