/*
 * Hands routines and delayed calls to the shared Scheduler under this behaviour's name, and keeps
 * the lists of the World in step with its active state.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scheduler.h"

namespace engine {

TaskHandle Behaviour::StartRoutine(Routine routine)
{
    return Service<Scheduler>().Start(*this, std::move(routine));
}

void Behaviour::StopRoutines()
{
    Service<Scheduler>().StopRoutines(*this);
}

TaskHandle Behaviour::CallAfter(float delay, std::function<void()> call)
{
    return Service<Scheduler>().Call(*this, delay, std::nullopt, std::move(call));
}

TaskHandle Behaviour::CallEvery(float delay, float period, std::function<void()> call)
{
    return Service<Scheduler>().Call(*this, delay, period, std::move(call));
}

void Behaviour::CancelCalls()
{
    Service<Scheduler>().CancelCalls(*this);
}

void Behaviour::ActiveChanged()
{
    World& world = World::Current();
    // Component::Refresh has already stored the new state when it calls this.
    if (!IsActive()) {
        world.behaviours_.Remove(*this);
        return;
    }
    world.behaviours_.Add(*this);
    // A behaviour that has started before rejoins the frame without queueing as a newcomer again.
    if (!started_) {
        world.newcomers_.emplace_back(this);
    }
}

} // namespace engine
