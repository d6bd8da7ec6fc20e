#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationCondition;

/// Walks a controller's state graph and poses the bones, which are descendants of its object found by name.
/// Every frame it rewrites each bone that any clip of the controller moves, so after-frame steps may add to the pose.
///
/// Parameters keep their values when the controller is swapped, and may be set while the animator is inactive.
/// Going inactive clears them and returns it to the default state. One that the graph never tests does nothing.
class Animator : public Component {
public:
    /// What the game attaches to the states that name this hook. The exit runs exactly once, however the state is left.
    struct Hook {
        Event<> onEnter;
        Event<> onExit;
    };

    explicit Animator(AnimatorController controller = {});
    ~Animator() override;

    const AnimatorController& Controller() const { return controller_; }
    /// Starts over in the default state.
    void SetController(AnimatorController controller);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Jumps to a state, with or without the prefix "Base Layer.", at a fraction of its clip.
    void Play(std::string_view state, float normalisedTime = 0);
    /// During a cross-fade this is already the new state.
    const std::string& StateName() const;
    bool IsInState(std::string_view state) const { return StateName() == state; }

    Hook& StateHook(const std::string& name) { return hooks_[name]; }

    /// Poses the bones as a clip has them at that time, outside the graph: for icons and sheets.
    void ShowPose(std::string_view clip, float seconds);
    /// Poses the bones at once as the state that it is in has them, rather than at the next frame.
    void ShowStatePose();

private:
    friend class AnimationSystem;
    struct Playback;
    struct Parameter {
        std::string name;
        float value = 0;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void Step(float seconds);
    Playback& Bound();
    void Unbind();
    bool Hold(const std::vector<AnimationCondition>& conditions) const;
    void TakeTransition();
    void Enter(int state, float fadeSeconds, float normalisedTime);
    void FireHook(const std::string& name, Event<> Hook::* event);

    AnimatorController controller_;
    std::vector<Parameter> parameters_;
    std::map<std::string, Hook> hooks_;
    std::unique_ptr<Playback> playback_;
};

} // namespace engine
