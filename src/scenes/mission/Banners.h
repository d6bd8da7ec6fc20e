#pragma once

#include "engine/scene/Template.h"

namespace engine {
class Label;
}

// The passing texts of a battle. Each is switched off, and places itself from its parent's middle.
namespace game::scenes {

engine::Label& AddComboText(engine::SceneObject& parent);
engine::Label& AddSkillText(engine::SceneObject& parent);
/// Victory or defeat.
engine::SceneObject& AddResultBanner(engine::SceneObject& parent);
/// The victory scene's banner: switched on, it prepares its text and its pictures stay unseen.
engine::SceneObject& AddVictoryBanner(engine::SceneObject& parent);
/// The pooled number over whoever was hit.
engine::Template HitTextTemplate();

} // namespace game::scenes
