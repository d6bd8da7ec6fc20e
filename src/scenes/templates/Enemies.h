#pragma once

#include "core/EnemyClass.h"

namespace game::scenes {

/// By EnemyClassName: a template for each look, and the gaits. docs/figures.md says what they expect of the models.
std::vector<EnemyClass> EnemyClasses();
/// The fill, then the five status icons, switched off.
engine::Template EnemyHealthBarTemplate();

} // namespace game::scenes
