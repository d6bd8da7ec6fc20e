#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class EditHero;
class SquadSetup;
} // namespace game

namespace game::scenes {

/// Adds the hero editor, switched off, to `panels`, and its pop-ups to `popUps`; both fill the canvas. The model's
/// stage goes under `camera`. Sets `setup.editHero`; the caller sets the editor's `goldPopUp`.
EditHero& AddHeroEditor(engine::SceneObject& panels, engine::SceneObject& popUps, engine::SceneObject& camera,
                        SquadSetup& setup);

} // namespace game::scenes
