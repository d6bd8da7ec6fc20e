#pragma once

#include "core/Line.h"

#include <string>

// The lines about a weapon's abilities, which the hero editor and the battle's card share. Each ends in a line break.
namespace game {

class ShootScript;

/// The stealth that a silencer is said to give, in percent.
inline constexpr int kSilencerStealth = 50;

/// The percentage stands in green between the two lines.
std::string AbilityText(Line lead, const std::string& percent, Line tail);
/// An antiviral weapon heals its carrier, and its upgrade the whole squad, the more so the more stars he has.
std::string HealingText(const ShootScript& weapon, int stars);

} // namespace game
