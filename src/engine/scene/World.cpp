/*
 * Drives one run of the game frame by frame: Step advances a clock shared by the free functions,
 * runs systems and behaviours in a fixed order, then destroys what was doomed meanwhile.
 * Behaviours wait among the newcomers until RunFirstFrames has started them, and RunStep passes
 * over those not yet started. Steps and first frames run through Guarded, so an error costs only
 * the call that threw it, unless it is a FatalError. The `current` pointer is set by the
 * constructor and cleared last in the destructor, so callbacks during teardown can still reach the
 * world.
 */
#include "engine/scene/World.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// In seconds: after a stall of 2 s the clock moves on by 0.25 s only.
constexpr float kLongestFrame = 0.25f;

struct FrameClock {
    float scale = 1;
    float frame = 0;
    float unscaledFrame = 0;
    double time = 0;
    double unscaledTime = 0;
    long count = 0;
};

World* current = nullptr;
FrameClock frameClock;

} // namespace

float FrameTime()
{
    return frameClock.frame;
}

float UnscaledFrameTime()
{
    return frameClock.unscaledFrame;
}

double GameTime()
{
    return frameClock.time;
}

double UnscaledTime()
{
    return frameClock.unscaledTime;
}

long FrameCount()
{
    return frameClock.count;
}

float TimeScale()
{
    return frameClock.scale;
}

// A scale of 0 freezes game time while unscaled time runs on, and a negative one counts as 0. The
// frame under way keeps its length, since only Step applies the scale.
void SetTimeScale(float scale)
{
    frameClock.scale = std::max(0.0f, scale);
}

void LogCallbackError(const SceneObject& object, const std::exception& error)
{
    if (const auto* fatal = dynamic_cast<const FatalError*>(&error)) {
        throw *fatal;
    }
    LogError("{}: {}", object.Path(), error.what());
}

World::World()
{
    if (current) {
        throw std::logic_error("there is a world already");
    }
    current = this;
    // The clock outlives a world, so each new one sets time back to zero and the scale to 1.
    frameClock = {};
    top_.isTop_ = true;
    top_.active_ = true;
}

World::~World()
{
    // The first pass spares the kept objects; the second, with kept_ emptied, takes them too.
    // Services go afterwards, so callbacks of dying objects still find them.
    UnloadScene();
    kept_.clear();
    UnloadScene();
    top_.children_.clear();
    systems_.clear();
    // A service is listed once its constructor is done, so one that fetched another while being
    // made counts as younger and is destroyed before it.
    while (!slotsByAge_.empty()) {
        const std::shared_ptr<void> youngest = std::move(servicesBySlot_[slotsByAge_.back()]);
        slotsByAge_.pop_back();
    }
    current = nullptr;
}

World& World::Current()
{
    if (!current) {
        throw std::logic_error("there is no world");
    }
    return *current;
}

void World::Step(float realSeconds)
{
    frameClock.unscaledFrame = std::min(realSeconds, kLongestFrame);
    // At a scale of 0.5, a real frame of 0.1 s lasts 0.05 s in game time.
    frameClock.frame = frameClock.unscaledFrame * frameClock.scale;
    frameClock.unscaledTime += frameClock.unscaledFrame;
    frameClock.time += frameClock.frame;
    ++frameClock.count;

    // A scene asked for in the last frame comes first, so that its first picture follows a whole frame of its own:
    // whatever its behaviours put in place in their steps stands there from that picture on.
    RunSystems(Phase::SceneChange);
    RunFirstFrames();
    for (const Phase phase : {Phase::Input, Phase::Services, Phase::Interface}) {
        RunSystems(phase);
    }
    // The phases above may have switched objects on. Without this their behaviours would miss
    // OnFrame in this frame.
    RunFirstFrames();
    RunStep(&Behaviour::OnFrame);
    for (const Phase phase : {Phase::Tweens, Phase::Tasks, Phase::Physics, Phase::Animation, Phase::Particles}) {
        RunSystems(phase);
    }
    // What was switched on since then still takes part in the after-frame step, where it is placed for the picture.
    RunFirstFrames();
    RunSystems(Phase::Arrange);
    RunStep(&Behaviour::OnAfterFrame);
    RunFirstFrames();
    // Doomed objects stay in the tree through all the steps above, and Layout then deals only with
    // what is left.
    DestroyDoomed();
    RunSystems(Phase::Layout);
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent)
{
    SceneObject& root = (parent ? *parent : top_).Adopt(std::move(tree));
    root.AnnounceParent(Keep::LocalPose);
    if (root.UpdateActiveFlags()) {
        root.CreateComponents();
        root.RefreshComponents();
    }
    return root;
}

void World::KeepAcrossScenes(SceneObject& object)
{
    object.SetParent(nullptr, Keep::WorldPose);
    kept_.emplace_back(object);
}

void World::InsertScene(std::unique_ptr<SceneObject> scene)
{
    // A copy of the list, because Release takes the objects out of the scene one by one.
    const std::vector<SceneObject*> objects = scene->Children();
    for (SceneObject* object : objects) {
        top_.Adopt(object->Release()).UpdateActiveFlags();
    }
    for (SceneObject* object : objects) {
        object->CreateComponents();
    }
    for (SceneObject* object : objects) {
        object->RefreshComponents();
    }
}

void World::UnloadScene()
{
    unloading_ = true;
    std::erase_if(kept_, [](const Ref<SceneObject>& object) { return !object; });
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* object : top_.Children()) {
        if (std::ranges::find(kept_, Ref<SceneObject>(object)) == kept_.end()) {
            objects.emplace_back(object);
        }
    }
    DestroyNow(objects);
    unloading_ = false;
}

std::size_t World::NextServiceSlot()
{
    static std::size_t slots = 0;
    return slots++;
}

void World::RunSystems(Phase phase)
{
    // A step may make a service that is itself a system and so grow the vector. Hence the index
    // instead of an iterator, and a count fixed beforehand, which leaves the new system to a later
    // pass.
    for (std::size_t i = 0, count = systems_.size(); i < count; ++i) {
        if (systems_[i]->When() == phase) {
            Guarded(top_, [&] { systems_[i]->Step(); });
        }
    }
}

void World::RunFirstFrames()
{
    while (!newcomers_.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(newcomers_, {})) {
            // Marked as started before the call, so an OnFirstFrame that throws is not run again.
            // Newcomers that it adds form the next batch of the outer loop.
            if (behaviour && behaviour->IsActive() && !std::exchange(behaviour->started_, true)) {
                Guarded(behaviour->Object(), [&] { behaviour->OnFirstFrame(); });
            }
        }
    }
}

void World::RunStep(void (Behaviour::*step)())
{
    behaviours_.ForEach([step](Behaviour& behaviour) {
        if (behaviour.started_) {
            Guarded(behaviour.Object(), [&] { (behaviour.*step)(); });
        }
    });
}

void World::DestroyDoomed()
{
    while (!doomed_.empty()) {
        DestroyNow(std::exchange(doomed_, {}));
    }
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects)
{
    const auto forEachLeft = [&](const auto& action) {
        for (const Ref<SceneObject>& object : objects) {
            // Tested anew on every pass, since callbacks may have destroyed or detached an object
            // in the meantime.
            if (object && object->parent_) {
                action(*object);
            }
        }
    };
    // All of them stay usable until the last has had its callbacks, and a callback may switch one of them on again.
    const auto isActive = [](const Ref<SceneObject>& object) { return object && object->IsActive(); };
    do {
        forEachLeft([](SceneObject& object) { object.SetActive(false); });
    } while (std::ranges::any_of(objects, isActive));
    forEachLeft([](SceneObject& object) { object.Retire(); });
    forEachLeft([](SceneObject& object) { object.Release(); });
}

} // namespace engine
