#pragma once

#include "base/Base.h"

// The parts of the base scene. Each fills in the hub's fields for what it adds.
namespace game::scenes {

struct Camp;

/// The signs by which the camp's buildings are tapped, on `screen`, and their panels.
void AddBuildings(engine::SceneObject& screen, const Camp& camp, Base& base);
void AddRecruitPanel(engine::SceneObject& screen, Base& base);
void AddScavengeMap(engine::SceneObject& screen, Base& base);
/// The screen that takes the place of the base's while a crate is opened. It needs the scavenging map.
void AddCrateScreen(engine::SceneObject& root, engine::SceneObject& camera, Base& base);

} // namespace game::scenes
