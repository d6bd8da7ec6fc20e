#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {

/// A component that takes part in the frame: the base of the game's rules.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait. It ends when the object goes inactive, but not when only this behaviour
    /// is switched off. On an inactive object nothing happens.
    TaskHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Delayed calls never run inside the call that orders them. They outlast being switched off, and end when they
    /// are stopped or the object is destroyed.
    TaskHandle CallAfter(float delay, std::function<void()> call);
    TaskHandle CallEvery(float delay, float period, std::function<void()> call);
    void CancelCalls();

protected:
    /// Runs once, after the first activation and before the first OnFrame and the next picture.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// Runs after tweens, routines, bodies and animators have had their turn.
    virtual void OnAfterFrame() {}

private:
    friend class World;

    void ActiveChanged() final;

    bool started_ = false;
};

} // namespace engine
