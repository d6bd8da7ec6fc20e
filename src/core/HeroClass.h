#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace game {

/// A hero class: its models, and the gear that it may use.
struct HeroClass {
    std::string className;
    /// By SquadHero::prefabNum.
    std::vector<engine::Template> templates;
    std::vector<engine::Template> head;
    std::vector<engine::Template> body;
    std::vector<engine::Template> legs;
    std::vector<engine::Template> equip;
    std::vector<engine::Template> pack;
    std::vector<engine::Template> weapon;
};

} // namespace game
