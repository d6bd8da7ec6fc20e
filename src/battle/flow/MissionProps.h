#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <vector>

namespace game {

/// The catalogue of scenery templates.
class MissionProps : public engine::Behaviour {
public:
    /// By ScenePropName.
    std::vector<engine::Template> sceneProps;
    /// By BossPropName.
    std::vector<engine::Template> bossProps;
};

} // namespace game
