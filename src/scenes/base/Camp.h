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

/// Frames the camp for the shape of the picture. A landscape picture leaves the clearing a middle narrower than a
/// portrait picture between the base's two columns of buttons, and its canvas is lower: the camera looks closer and a
/// little higher, so that the clearing fills that middle and the buildings stand clear of the top bar. It is framed
/// again when a landscape canvas changes its size.
void FrameCamp(engine::SceneObject& camera, bool landscape);

/// Where the camera shows the building's sign, in canvas units from the picture's middle; the same as `onCanvas` while
/// the camp is framed for a portrait picture.
engine::Vec2 SignSpot(const engine::SceneObject& camera, const CampBuilding& building);

/// A figure of the interface that hangs from the camp's camera, with its feet `feet` on the canvas and `height` tall,
/// in canvas units, as built for a portrait picture: `depth` in front of its holder, where the holder's position was
/// `builtAt`.
struct HangingFigure {
    engine::Ref<engine::SceneObject> holder;
    engine::Vec3 builtAt{0};
    float depth = 0;
    engine::Vec2 feet{0};
    float height = 0;
};

/// Stands the figure as built, or, framed for a landscape picture, with its feet at `feet` and `height` tall.
void StandFigure(const HangingFigure& figure, bool landscape, engine::Vec2 feet, float height);

/// Adds the scavenge crate, switched off, to the main camera's object. It is drawn just over the canvases of
/// `sortOrder`, about 760 canvas units wide, standing on `foot` (from the middle of the picture). Whenever it is
/// switched on it drops in and rattles until its animator gets the trigger "isOpening".
engine::SceneObject& AddScavengeCrate(engine::SceneObject& camera, engine::Vec2 foot, int sortOrder);

} // namespace game::scenes
