#pragma once

#include "battle/flow/Floater.h"
#include "engine/ui/Label.h"

// The floating number that squad members and enemies each keep over themselves.
namespace game::units {

/// The places in PlayerSquad::hitTextColors.
enum class HitColor { Damage, Healing };

/// An empty text from the board's pool, already floating over the object.
engine::SceneObject& StartHitText(engine::SceneObject& over);
/// Writes a number, one point larger than the one before.
void WriteHitNumber(engine::Label& label, std::string number, HitColor color);

/// Gives a squad member or an enemy a new text, with a total of nothing.
template <class Unit>
void GiveHitText(Unit& unit, engine::SceneObject& over)
{
    engine::SceneObject& text = StartHitText(over);
    unit.hitText = text;
    unit.hitTextTotal = 0;
    unit.hitTextScript = text.Get<Floater>();
    unit.hitTextGUI = text.Get<engine::Label>();
}

} // namespace game::units
