/*
 * Builds coloured percentage lines for ability descriptions, with HealingText choosing the closing
 * words by whether the weapon is an upgrade.
 */
#include "heroes/AbilityText.h"

#include "battle/units/ShootScript.h"
#include "core/Text.h"
#include "heroes/Gear.h"
#include "heroes/Markup.h"

namespace game {

std::string AbilityText(Line lead, const std::string& percent, Line tail)
{
    return LineText(lead, markup::Colored("green", percent + "%") + " " + LineText(tail) + "<br>");
}

std::string HealingText(const ShootScript& weapon, int stars)
{
    // Rounded per star before multiplying, so three stars show exactly three times the figure of
    // one.
    const int percent = stars * engine::RoundToInt(ShootScript::kHealingPerStar * 100);
    const Line healed = IsUpgrade(weapon.weaponID) ? Line::AntiviralSquadTail : Line::AntiviralSelfTail;
    return AbilityText(Line::Antiviral, std::to_string(percent), healed);
}

} // namespace game
