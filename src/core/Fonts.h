#pragma once

#include "core/LanguageType.h"
#include "engine/ui/Label.h"

namespace game {

inline constexpr float kBodyLineSpacing = -20;
inline constexpr float kTitleLineSpacing = -50;
inline constexpr float kTightTitleLineSpacing = -80;

engine::Script ScriptOf(LanguageType language);
engine::FontMaterial BodyMaterial(bool outline);

/// Gives the label the language's body font, its line spacing and that material.
void StyleAsBody(engine::Label& label, LanguageType language, engine::FontMaterial material);
/// Gives it the language's title font and line spacing, and leaves its material alone.
void StyleAsTitle(engine::Label& label, LanguageType language);

} // namespace game
