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
    /// Stands on every panel.
    std::string verge;
    /// Stands on the bare panel behind the last.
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
