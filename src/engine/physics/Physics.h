#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

/// A solid box in its object's space, for rays and triggers to find. It follows the object at once.
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    BoxCollider(Vec3 boxCenter, Vec3 boxSize) : center(boxCenter), size(boxSize) {}

    Vec3 center{0};
    Vec3 size{1};

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// A rectangle in its object's x-y plane that the pointer can pick. Rays and triggers pass through it.
class PickArea : public Component {
public:
    PickArea() = default;
    explicit PickArea(Vec2 areaSize, Vec2 areaCenter = {}) : size(areaSize), center(areaCenter) {}

    Vec2 size{1};
    Vec2 center{0};

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Moves its object at a velocity. Nothing pushes it. Objects that code moves need no body.
/// With a trigger radius it reports each box it enters, swept along its way and nearest first.
class Body : public Component {
public:
    /// In world units a second.
    Vec3 velocity{0};
    std::optional<float> triggerRadius;
    /// Fires once for each contact, with the box's object, while the body stands at the point of contact.
    Event<SceneObject&> onTriggerEnter;

private:
    friend class Physics;

    void OnActivate() override;
    void OnDeactivate() override;

    std::vector<Ref<BoxCollider>> touching_;
};

struct RayHit {
    Ref<SceneObject> object;
    Vec3 point;
    float distance;
};

/// Boxes, bodies and pick areas (a service).
class Physics : public System {
public:
    Physics() : System(Phase::Physics) {}

    /// Only particles feel it.
    Vec3 gravity{0, -9.81f, 0};

    /// The nearest box along the ray, other than one that the ray starts in.
    std::optional<RayHit> Raycast(Ray ray, float maxDistance = std::numeric_limits<float>::max());
    /// The nearest pick area along the ray.
    std::optional<RayHit> Pick(Ray ray);

private:
    friend class BoxCollider;
    friend class PickArea;
    friend class Body;

    void Step() override;
    void Move(Body& body, float seconds);

    ActiveSet<BoxCollider> boxes_;
    ActiveSet<PickArea> areas_;
    ActiveSet<Body> bodies_;
};

} // namespace engine
