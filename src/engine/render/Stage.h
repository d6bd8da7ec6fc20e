#pragma once

#include "engine/scene/World.h"

namespace engine {

class Atmosphere;
class Camera;
class Drawable;
class Light;
class MeshRenderer;
class Outline;

/// Everything in the world that the renderer has to look at (a service).
struct Stage {
    ActiveSet<Camera> cameras;
    ActiveSet<Atmosphere> atmospheres;
    ActiveSet<Light> lights;
    ActiveSet<MeshRenderer> meshes;
    ActiveSet<Outline> outlines;
    ActiveSet<Drawable> drawables;
    int quality = 1;
};

/// The member that joined last, or null.
template <class T>
T* Newest(ActiveSet<T>& set)
{
    T* newest = nullptr;
    set.ForEach([&](T& member) { newest = &member; });
    return newest;
}

} // namespace engine
