/*
 * Answers ray queries against boxes and flat pick areas, and moves bodies along straight lines,
 * telling them which boxes they enter. Components join and leave the service's sets as they go
 * active and inactive. Raycasts and moving bodies share one box test, which works in the box's own
 * space but measures along the given ray. A raycast makes its direction a unit vector to get
 * distances; a body passes its whole step, so its results are fractions of the frame.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// The stretch of a ray that lies inside a box.
struct Crossing {
    // Both are multiples of the ray's direction, and negative behind its origin.
    float enter;
    float leave;
};

/// Distances along the ray stay world distances, because its direction is not normalised again.
Ray InSpaceOf(const SceneObject& object, Ray ray)
{
    const Mat4 toLocal = glm::inverse(object.WorldMatrix());
    // The fourth component lets the origin be translated but the direction only turned and scaled.
    return {toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)};
}

bool IsFlat(const SceneObject& object)
{
    // An object scaled to nothing on some axis has no inverse matrix to bring the ray into its
    // space.
    return glm::determinant(glm::mat3(object.WorldMatrix())) == 0;
}

/// Where the whole line of the ray crosses the box, grown by `margin` on every side.
std::optional<Crossing> Cross(const BoxCollider& box, Ray worldRay, float margin)
{
    if (IsFlat(box.Object())) {
        return std::nullopt;
    }
    const Ray ray = InSpaceOf(box.Object(), worldRay);
    // The margin is a world length, so it is divided by the scale: a margin of 1 on a box of size
    // 4 at scale 2 makes the half size 2.5.
    const Vec3 half = glm::abs(box.size) / 2.0f + margin / glm::abs(box.Object().WorldScale());
    const Vec3 origin = ray.origin - box.center;
    // Starts as the whole line, which each axis then narrows.
    Crossing crossing{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] != 0) {
            const float middle = -origin[axis] / ray.direction[axis];
            const float reach = half[axis] / std::abs(ray.direction[axis]);
            // From -5 in direction 1, a half size of 1 is crossed from 4 to 6.
            crossing = {std::max(crossing.enter, middle - reach), std::min(crossing.leave, middle + reach)};
        } else if (std::abs(origin[axis]) > half[axis]) {
            // A ray parallel to these two faces and outside them never gets in; one between them
            // is not limited by this axis.
            return std::nullopt;
        }
    }
    // If the last entry comes after the first exit, the line misses the box.
    return crossing.enter <= crossing.leave ? std::optional(crossing) : std::nullopt;
}

void KeepNearer(std::optional<RayHit>& nearest, SceneObject& object, Ray ray, float distance)
{
    // Drops hits behind the origin. For a raycast that includes a box in which the ray starts,
    // since its entry is negative.
    if (distance >= 0 && (!nearest || distance < nearest->distance)) {
        nearest = {object, ray.At(distance), distance};
    }
}

} // namespace

void BoxCollider::OnActivate()
{
    Service<Physics>().boxes_.Add(*this);
}

void BoxCollider::OnDeactivate()
{
    Service<Physics>().boxes_.Remove(*this);
}

void PickArea::OnActivate()
{
    Service<Physics>().areas_.Add(*this);
}

void PickArea::OnDeactivate()
{
    Service<Physics>().areas_.Remove(*this);
}

void Body::OnActivate()
{
    Service<Physics>().bodies_.Add(*this);
}

void Body::OnDeactivate()
{
    Service<Physics>().bodies_.Remove(*this);
    // A box that it still overlaps counts as newly entered once the body is active again.
    touching_.clear();
}

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance)
{
    // Makes the crossings world distances, to compare with the limit.
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    boxes_.ForEach([&](const BoxCollider& box) {
        if (const auto crossing = Cross(box, ray, 0); crossing && crossing->enter <= maxDistance) {
            KeepNearer(nearest, box.Object(), ray, crossing->enter);
        }
    });
    return nearest;
}

std::optional<RayHit> Physics::Pick(Ray ray)
{
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    areas_.ForEach([&](const PickArea& area) {
        SceneObject& object = area.Object();
        const Vec3 normal = object.Forward();
        // A ray parallel to the area's plane never meets it; either face can be picked.
        if (const float approach = glm::dot(ray.direction, normal); approach != 0) {
            const float distance = glm::dot(object.Position() - ray.origin, normal) / approach;
            // The hit is compared in the object's own space, so the area's size follows the
            // object's scale and rotation.
            const Vec2 offset = glm::abs(Vec2(object.ToLocal(ray.At(distance))) - area.center);
            if (glm::all(glm::lessThanEqual(offset, area.size / 2.0f))) {
                KeepNearer(nearest, object, ray, distance);
            }
        }
    });
    return nearest;
}

void Physics::Step()
{
    if (const float seconds = FrameTime(); seconds > 0) {
        bodies_.ForEach([&](Body& body) { Guarded(body.Object(), [&] { Move(body, seconds); }); });
    }
}

void Physics::Move(Body& body, float seconds)
{
    SceneObject& object = body.Object();
    // The direction is the whole step, so 0 is the start of the frame and 1 its end. It is fixed
    // before any contact is told, so a velocity changed by a handler counts from the next frame.
    const Ray way{object.Position(), body.velocity * seconds};

    std::multimap<float, Ref<BoxCollider>> entered;
    const std::vector<Ref<BoxCollider>> touchedBefore = std::exchange(body.touching_, {});
    if (body.triggerRadius) {
        boxes_.ForEach([&](BoxCollider& box) {
            const auto crossing = Cross(box, way, *body.triggerRadius);
            // Leaves out boxes already behind, those not reached in this frame, and the body's
            // own. A body at rest still touches a box that it is in.
            if (!crossing || crossing->leave < 0 || crossing->enter > 1 || &box.Object() == &object) {
                return;
            }
            body.touching_.emplace_back(box);
            // A box touched in the last frame as well is not entered again.
            if (std::ranges::find(touchedBefore, body.touching_.back()) == touchedBefore.end()) {
                // An overlap at the start counts as contact at 0. The map sorts contacts by time
                // and keeps those that coincide.
                entered.emplace(std::max(crossing->enter, 0.0f), box);
            }
        });
    }
    // A contact may switch the body off, and even send it on a new flight; either empties its list.
    for (const auto& [fraction, box] : entered) {
        // An earlier contact in this loop may have switched the box off.
        if (box->IsActive()) {
            // The handler finds the body at the point of contact, not at the end of its step.
            object.SetPosition(way.At(fraction));
            body.onTriggerEnter(box->Object());
        }
        // Each entered box was also put in the list, so an empty one means that a handler reset
        // the body, whose position must then be left alone.
        if (body.touching_.empty()) {
            return;
        }
    }
    // A body at rest is not written to, so a place that a handler gave it stands.
    if (way.direction != Vec3(0)) {
        object.SetPosition(way.At(1));
    }
}

} // namespace engine
