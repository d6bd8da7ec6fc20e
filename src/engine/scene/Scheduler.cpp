/*
 * Runs routines and delayed calls as tasks in one list, which Step() walks in the order they were
 * added. Routines that await each other form a stack in their Task: awaiting one pushes its frame,
 * and Resume() runs the top frame and pops it when done. Stopping only sets a flag, and dead tasks
 * are erased after the walk, so callbacks may start and stop tasks freely during it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Time.h"

namespace engine {

Routine::~Routine()
{
    if (frame_) {
        frame_.destroy();
    }
}

void Routine::await_suspend(Frame caller) const
{
    // A wait at any depth must reach the one shared Task. The pushed frame is not resumed here;
    // the loop in Resume() finds it on top of the stack.
    frame_.promise().task = caller.promise().task;
    frame_.promise().task->stack.push_back(frame_);
}

void Routine::await_resume() const
{
    if (frame_.promise().error) {
        std::rethrow_exception(frame_.promise().error);
    }
}

void Seconds::await_suspend(Routine::Frame routine) const
{
    Task& task = *routine.promise().task;
    task.due = GameTime() + seconds_;
    // Ends the loop in Resume() for this frame, so a wait that gets here lasts into a later frame
    // even if seconds_ is 0.
    task.waitingSince = FrameCount();
}

bool TaskHandle::IsRunning() const
{
    const auto task = task_.lock();
    return task && Scheduler::IsLive(*task);
}

void TaskHandle::Stop() const
{
    if (const auto task = task_.lock()) {
        task->stopped = true;
    }
}

TaskHandle Scheduler::Start(Behaviour& owner, Routine routine)
{
    if (!owner.Object().IsActive()) {
        return {};
    }
    // Takes a copy of the pointer, because the routine runs inside this call and may start tasks
    // that make the list reallocate.
    const auto task = tasks_.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->spell = owner.Object().spell_;
    task->stack = {routine.frame_};
    routine.frame_.promise().task = task.get();
    task->routine.emplace(std::move(routine));
    Resume(*task);
    return TaskHandle(task);
}

TaskHandle Scheduler::Call(Behaviour& owner, float delay, std::optional<float> period, std::function<void()> call)
{
    const auto& task = tasks_.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->due = GameTime() + delay;
    task->call = std::move(call);
    task->period = period;
    return TaskHandle(task);
}

void Scheduler::StopRoutines(const Behaviour& owner)
{
    for (const auto& task : tasks_) {
        task->stopped |= task->routine && task->owner == &owner;
    }
}

void Scheduler::CancelCalls(const Behaviour& owner)
{
    for (const auto& task : tasks_) {
        task->stopped |= !task->routine && task->owner == &owner;
    }
}

bool Scheduler::IsLive(const Task& task)
{
    // A routine ends with the spell of activity it began in, while a delayed call goes on when its
    // owner's object is switched off.
    return !task.stopped && task.owner && (!task.routine || task.spell == task.owner->Object().spell_);
}

void Scheduler::Step()
{
    const double now = GameTime();
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (now >= task.due && IsLive(task)) {
            task.routine ? Resume(task) : Fire(task);
        }
    }
    std::erase_if(tasks_, [](const auto& task) { return !IsLive(*task); });
}

void Scheduler::Resume(Task& task)
{
    const long frame = FrameCount();
    while (task.waitingSince != frame && IsLive(task)) {
        const Routine::Frame innermost = task.stack.back();
        innermost.resume();
        if (innermost.done()) {
            task.stack.pop_back();
        }
        if (task.stack.empty()) {
            task.stopped = true;
            // Nobody awaits the outermost routine, so its stored error is rethrown here, inside
            // Guarded().
            Guarded(task.owner->Object(), [&] { task.routine->await_resume(); });
        }
    }
}

void Scheduler::Fire(Task& task)
{
    // A repeating call keeps its rate on a long frame by running more than once.
    do {
        task.stopped = !task.period;
        // Counts on from the old due time, not from now. With period 0.1, due 5.0 and now 5.25,
        // the call runs for 5.0, 5.1 and 5.2 and is next due at 5.3. A period of 0 runs once per
        // step.
        task.due += task.period.value_or(0);
        Guarded(task.owner->Object(), task.call);
    } while (IsLive(task) && task.period > 0 && GameTime() >= task.due);
}

} // namespace engine
