#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace game::scenes {

/// One of the camp's three buildings.
struct CampBuilding {
    /// Always shown.
    engine::Ref<engine::SceneObject> model;
    /// Switched off, in the order in which the building's levels add them.
    std::vector<engine::Ref<engine::SceneObject>> extensions;
    /// The middle of `model` in the picture, in canvas units from the picture's middle. It is about 420 across.
    engine::Vec2 onCanvas{0};
};

/// The beach camp behind the base's buttons. It fills the picture; nothing that matters lies above 900 or below -450.
struct Camp {
    engine::Ref<engine::SceneObject> camera;
    CampBuilding tent;
    CampBuilding medBay;
    CampBuilding ammoBay;
};

/// Adds the camp with its light and the scene's main camera.
Camp AddCamp(engine::SceneObject& root);

/// Adds the scavenge crate, switched off, to the main camera's object. It is drawn just over the canvases of
/// `sortOrder`, about 760 canvas units wide, standing on `foot` (from the middle of the picture). Whenever it is
/// switched on it drops in and rattles until its animator gets the trigger "isOpening".
engine::SceneObject& AddScavengeCrate(engine::SceneObject& camera, engine::Vec2 foot, int sortOrder);

} // namespace game::scenes
