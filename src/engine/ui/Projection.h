#pragma once

#include "engine/render/Rect.h"

#include <optional>

namespace engine {

class Canvas;
class SceneObject;

/// Maps the x-y plane of an interface object to the viewport and back. Its z axis plays no part, so it may be flat.
class Projection {
public:
    static Projection Of(const Canvas& canvas);
    /// Through the nearest canvas at or above the object, or else through the main camera.
    static Projection Of(const SceneObject& object);

    Projection ForChild(const Mat4& localMatrix) const { return Projection(toClip_ * localMatrix); }

    Vec2 ToViewport(Vec2 local) const;
    Rect ToViewport(const Rect& local) const;
    /// Nothing for a plane that is seen edge on or scaled to a line.
    std::optional<Vec2> ToLocal(Vec2 viewportPoint) const;

private:
    explicit Projection(const Mat4& toClip) : toClip_(toClip) {}
    static Projection ThroughCamera(const SceneObject& object);

    Mat4 toClip_;
};

} // namespace engine
