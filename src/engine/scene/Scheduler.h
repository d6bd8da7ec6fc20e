#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// A running routine or a delayed call.
struct Task {
    Ref<Behaviour> owner;
    double due = 0;
    bool stopped = false;

    std::optional<Routine> routine;
    /// The routine and those it is waiting on, innermost last.
    std::vector<Routine::Frame> stack;
    /// The owner's spell of activity in which the routine began, and the frame in which its wait did.
    unsigned spell = 0;
    long waitingSince = -1;

    std::function<void()> call;
    std::optional<float> period;
};

/// Runs the routines and delayed calls that are due, oldest first.
class Scheduler : public System {
public:
    Scheduler() : System(Phase::Tasks) {}

    TaskHandle Start(Behaviour& owner, Routine routine);
    TaskHandle Call(Behaviour& owner, float delay, std::optional<float> period, std::function<void()> call);
    void StopRoutines(const Behaviour& owner);
    void CancelCalls(const Behaviour& owner);

    static bool IsLive(const Task& task);

private:
    void Step() override;
    static void Resume(Task& task);
    static void Fire(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
};

} // namespace engine
