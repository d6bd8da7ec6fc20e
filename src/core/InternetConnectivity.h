#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>

namespace game {

/// Finds out once whether the probe's host answers. Without a host it sends nothing.
class InternetConnectivity : public engine::Behaviour {
public:
    static engine::Routine CheckInternetConnection(std::function<void(bool)> answer);

private:
    void OnFirstFrame() override;
};

} // namespace game
