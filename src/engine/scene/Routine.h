#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Task;

/// A timed routine: a coroutine that waits with `co_await Seconds(…)`, `co_await NextFrame()` or on another routine.
/// Calling one does nothing until the result is given to Behaviour::StartRoutine or awaited.
/// It must take its arguments by value, and must not be a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    static bool await_ready() { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Waits for that much game time, and at least until the next frame.
class Seconds {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame routine) const;
    static void await_resume() {}

private:
    float seconds_;
};

/// Resumes in the next frame, also at time scale 0.
inline Seconds NextFrame()
{
    return Seconds(0);
}

/// Refers to a running routine or a delayed call. Stopping one that is unset, over or running right now is harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Task> task_;
};

} // namespace engine
