#pragma once

#include "heroes/GearPanel.h"

namespace game {

class ShootScript;

/// One weapon as a row of the weapon list or as a loot card.
class WeaponPanel : public GearPanel {
public:
    /// Fills in the picture, the name, weight, range, burst, damage and the stars.
    void Show(const ShootScript& weapon);
    /// Gives the weapon to the hero in the editor.
    void SwitchWeapon();

    /// The damage of a burst, as the list sorts it.
    int SortDamage() const { return bulletDmg * bulletBurst; }

    engine::Ref<engine::Label> panelKg;
    engine::Ref<engine::Label> panelRange;
    engine::Ref<engine::Label> panelBurst;
    engine::Ref<engine::Label> panelDmg;

    int weaponID = 0;
    int bulletBurst = 0;
    /// The damage of one shot without its fraction.
    int bulletDmg = 0;
    float weaponWeight = 0;
    int weaponRange = 0;
};

} // namespace game
