#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <utility>

namespace game::kit {

/// Keeps something on the screen in step with a state that does not announce its changes.
class Follower final : public engine::Behaviour {
public:
    explicit Follower(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void OnAfterFrame() override { refresh_(); }

    std::function<void()> refresh_;
};

} // namespace game::kit
