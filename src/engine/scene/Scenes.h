#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneDefinition {
    std::string name;
    /// The children of `root` become the scene's top-level objects.
    std::function<void(SceneObject& root)> build;
};

/// The list of scenes and the change from one to the next, which always happens at the start of the frame after the
/// one that asked for it, before its input.
class Scenes : public System {
public:
    Scenes() : System(Phase::SceneChange) {}

    /// A scene's index is its place in this list.
    void Define(std::vector<SceneDefinition> scenes) { scenes_ = std::move(scenes); }
    /// Empty before the first scene; already the new name while a scene is built and activated.
    const std::string& ActiveName() const { return activeName_; }

    /// Both throw for an unknown scene. A later request replaces an earlier one.
    void Load(std::string_view name);
    /// The old scene plays on until the load has had a frame to itself and activation is allowed.
    void LoadInBackground(int index, bool allowActivation = true);
    void AllowActivation(bool allow);
    bool IsLoading() const { return request_.has_value(); }
    /// 0 at first, 0.9 while the scene waits to be activated, and 1 when no load is under way.
    float Progress() const;

private:
    struct Request {
        SceneDefinition scene;
        bool prepared = true;
        bool allowed = true;
    };

    void Step() override;

    std::vector<SceneDefinition> scenes_;
    std::string activeName_;
    std::optional<Request> request_;
};

inline const std::string& ActiveSceneName()
{
    return Service<Scenes>().ActiveName();
}

} // namespace engine
