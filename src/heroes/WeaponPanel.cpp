/*
 * Copies a weapon's figures into the row's fields for sorting and into its labels for reading, and
 * passes the row to the hero editor when its weapon is chosen.
 */
#include "heroes/WeaponPanel.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Label.h"
#include "heroes/EditHero.h"
#include "missions/SquadSetup.h"

#include <algorithm>

namespace game {

void WeaponPanel::Show(const ShootScript& weapon)
{
    weaponID = weapon.weaponID;
    weaponWeight = weapon.weight;
    weaponRange = weapon.range;
    bulletBurst = weapon.bulletBurst;
    bulletDmg = engine::TruncateToInt(weapon.damage);

    ShowTitle(weapon.weaponName, weapon.sprite);
    ShowText(*panelKg, engine::FloatText(weaponWeight), TextStyle::Outlined);
    ShowText(*panelRange, std::to_string(weaponRange), TextStyle::Outlined);
    ShowText(*panelBurst, std::to_string(bulletBurst), TextStyle::Outlined);
    // Works from the full damage, unlike SortDamage: 2.5 a shot in bursts of 3 counts as 7.5 here
    // but sorts as 2 * 3 = 6.
    ShowText(*panelDmg, engine::FloatText(weapon.damage * static_cast<float>(bulletBurst)), TextStyle::Outlined);

    // The bounds must ascend. The search counts the bounds below the ID, so with bounds 10 and 20,
    // ID 10 gives 0 and ID 11 gives 1.
    const auto& bands = Constants::weaponAllocation;
    ShowStars(static_cast<int>(std::ranges::lower_bound(bands, weaponID) - bands.begin()), weapon.rarity);
}

void WeaponPanel::SwitchWeapon()
{
    PlaySound(Sound::WeaponSwitched);
    SquadSetup::Instance->editHero->Get<EditHero>().SwitchHeroWeapon(Object(), weaponID);
}

} // namespace game
