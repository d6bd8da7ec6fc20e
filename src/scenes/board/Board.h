#pragma once

#include "engine/scene/Template.h"

namespace game {
class ActionManager;
class PuzzleManager;
} // namespace game

namespace game::scenes {

/// Builds a battle's board under `world`, which stands unscaled at the origin: the controller, its pool, the backing,
/// the tutorial's hand and the stat bars. Fills the battle's puzzleArea and statBars. The scene still gives the
/// controller its three canvas layers and its two banners.
PuzzleManager& BuildMissionBoard(engine::SceneObject& world, ActionManager& battle, const engine::Template& hitText);

/// Builds the five pop-ups that explain a tile the first time it appears. They must lie over the options button.
void BuildTilePopUps(engine::SceneObject& canvas, ActionManager& battle);

/// Builds the daily bonus's board into `puzzleArea`, and its controller and pool under `world`.
PuzzleManager& BuildDailyBonusBoard(engine::SceneObject& world, engine::SceneObject& puzzleArea);

} // namespace game::scenes
