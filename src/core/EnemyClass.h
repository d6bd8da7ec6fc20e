#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace game {

/// The looks and gaits that the enemies of one class draw from.
struct EnemyClass {
    std::string className;
    std::vector<engine::Template> templates;
    std::vector<engine::AnimatorController> animeControllers;
    /// A weapon's flat damage would replace the damage that grows with the mission.
    std::vector<engine::Template> weapon;
    std::vector<engine::Material> uniform;
};

} // namespace game
