#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Behaviour.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// The moments of a frame at which systems run, in order. Frame steps come after Interface, after-frame steps after
/// Arrange, and destruction after those.
enum class Phase {
    SceneChange,
    Input,
    Services,
    Interface,
    Tweens,
    Tasks,
    Physics,
    Animation,
    Particles,
    Arrange,
    Layout
};

/// A part of the engine that runs once a frame.
class System {
public:
    explicit System(Phase phase) : phase_(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Step() = 0;
    Phase When() const { return phase_; }

private:
    Phase phase_;
};

/// One run of the game: the scene tree, game time and the engine's services. There is at most one at a time.
/// It needs no window or device, so a test can make one, add objects and step it.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// This world's one service of that type, made at first use. One that is a System is stepped from then on.
    template <class T>
    T& Get();

    /// Runs one frame, up to the drawing.
    void Step(float realSeconds);

    /// The invisible parent of all top-level objects.
    SceneObject& Top() { return top_; }
    /// Attaches a dormant tree to `parent` (null: the top level). Every creation in it precedes every activation.
    SceneObject& Insert(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent = nullptr);
    /// Moves the object to the top level and lets it survive scene changes.
    void KeepAcrossScenes(SceneObject& object);
    /// Destroys everything but the kept objects, at once.
    void UnloadScene();
    /// Brings a dormant tree's children to life as top-level objects.
    void InsertScene(std::unique_ptr<SceneObject> scene);
    /// True while objects are deactivated because their scene or the program ends.
    bool IsUnloading() const { return unloading_; }

    /// All components of that type on active objects, in tree order.
    template <class T>
    std::vector<T*> FindAllActive();

private:
    friend class SceneObject;
    friend class Behaviour;

    static std::size_t NextServiceSlot();
    void RunSystems(Phase phase);
    void RunFirstFrames();
    void RunStep(void (Behaviour::*step)());
    void DestroyDoomed();
    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);

    std::vector<std::shared_ptr<void>> servicesBySlot_;
    std::vector<std::size_t> slotsByAge_;
    std::vector<System*> systems_;

    SceneObject top_{""};
    std::vector<Ref<SceneObject>> kept_;
    std::vector<Ref<SceneObject>> doomed_;
    ActiveSet<Behaviour> behaviours_;
    std::vector<Ref<Behaviour>> newcomers_;
    bool unloading_ = false;
};

/// Short for World::Current().Get<T>().
template <class T>
T& Service()
{
    return World::Current().Get<T>();
}

void LogCallbackError(const SceneObject& object, const std::exception& error);

/// Runs a callback of the game on behalf of `object`; an error is logged and goes no further.
template <class Callback>
void Guarded(const SceneObject& object, const Callback& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        LogCallbackError(object, error);
    }
}

template <class T>
T& World::Get()
{
    static const std::size_t slot = NextServiceSlot();
    if (slot >= servicesBySlot_.size()) {
        servicesBySlot_.resize(slot + 1);
    }
    if (!servicesBySlot_[slot]) {
        const auto service = std::make_shared<T>();
        servicesBySlot_[slot] = service;
        slotsByAge_.push_back(slot);
        if constexpr (std::is_base_of_v<System, T>) {
            systems_.push_back(service.get());
        }
    }
    return *static_cast<T*>(servicesBySlot_[slot].get());
}

template <class T>
std::vector<T*> World::FindAllActive()
{
    std::vector<T*> found = top_.FindAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->Object().IsActive(); });
    return found;
}

} // namespace engine
