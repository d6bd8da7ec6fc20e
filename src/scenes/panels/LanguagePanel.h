#pragma once

#include "engine/scene/Behaviour.h"

namespace game::scenes {

/// Adds the first-run choice of language, which switches `base` on once a language is confirmed.
void AddLanguagePanel(engine::SceneObject& root, engine::Behaviour& base);

} // namespace game::scenes
