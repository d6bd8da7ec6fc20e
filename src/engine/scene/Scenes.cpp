/*
 * Holds at most one request for a scene change and carries it out in Step(). A request from Load()
 * starts out prepared and is served by the next Step(); one from LoadInBackground() spends its
 * first Step() becoming prepared, then waits until it is allowed.
 */
#include "engine/scene/Scenes.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void Scenes::Load(std::string_view name)
{
    const auto scene = std::ranges::find(scenes_, name, &SceneDefinition::name);
    if (scene == scenes_.end()) {
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    }
    request_ = {.scene = *scene};
}

void Scenes::LoadInBackground(int index, bool allowActivation)
{
    request_ = {.scene = scenes_.at(index), .prepared = false, .allowed = allowActivation};
}

void Scenes::AllowActivation(bool allow)
{
    if (request_) {
        request_->allowed = allow;
    }
}

float Scenes::Progress() const
{
    constexpr float kAwaitingActivation = 0.9f;
    if (!request_) {
        return 1;
    }
    return request_->prepared ? kAwaitingActivation : 0;
}

void Scenes::Step()
{
    // The exchange comes before the test of `allowed`, so a request that is held back still counts
    // as prepared.
    if (!request_ || !std::exchange(request_->prepared, true) || !request_->allowed) {
        return;
    }
    const SceneDefinition scene = std::move(request_->scene);
    // Cleared before the build, so that a Load() made while the new scene is built or activated
    // stays as the next request.
    request_.reset();

    World& world = World::Current();
    world.UnloadScene();
    activeName_ = scene.name;
    LogInfo("scene {}", scene.name);
    auto root = std::make_unique<SceneObject>(scene.name);
    scene.build(*root);
    world.InsertScene(std::move(root));
}

} // namespace engine
