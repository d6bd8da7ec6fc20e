#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace game::scenes {

/// What a type of location has around its battlefield. A model that is not named is left out.
struct Surroundings {
    engine::Air air;
    engine::Color sun;
    std::string cliff;
    std::string walls;
    /// Fills the far side of every panel, except by the sea.
    std::string verge;
};

/// "assets/catalogues/props.yaml", which docs/scenery.md describes.
struct PropCatalogue {
    /// By ScenePropName, BossPropName and LocationTypeName.
    std::vector<engine::Template> sceneProps;
    std::vector<engine::Template> bossProps;
    std::vector<Surroundings> surroundings;
};

/// Read and checked at first use.
const PropCatalogue& Props();

} // namespace game::scenes
