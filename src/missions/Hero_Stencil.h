#pragma once

#include "heroes/ArmourType.h"
#include "missions/HeroPreview.h"

#include <array>

namespace engine {
class Label;
}

namespace game {

class ShootScript;

/// The preview of one squad slot. While it is switched on it shows the slot's hero in his gear, and counts his cost and
/// power into the squad's totals.
class Hero_Stencil : public HeroPreview {
public:
    /// The children of the hero panel.
    enum HeroPanel { kName, kRank, kPower, kRankUpFlag = 5 };

    /// Swaps the part of that kind for the one the hero wears now.
    void PartSetup(ArmourType slot);
    void HeadSetup() { PartSetup(ArmourType::head); }
    void BodySetup() { PartSetup(ArmourType::body); }
    void LegsSetup() { PartSetup(ArmourType::legs); }
    void EquipSetup() { PartSetup(ArmourType::equip); }
    void PackSetup() { PartSetup(ArmourType::pack); }
    void WeaponSetup();
    void FamiliarSetup() const;
    void UpdateStencilStats();
    /// Recounts the squad's totals from its heroes.
    static void ShowSquadPowerAndCostUpdate();

    /// Switches between the hero's labels and the prompt of an empty slot.
    void ShowLabels(bool filled) const;

    engine::Ref<engine::Label> heroName;
    engine::Ref<ShootScript> weaponScript;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    SquadHero& Hero() const;
    void SetShare(float cost, float power);

    std::array<engine::Ref<engine::SceneObject>, kArmourTypes.size()> wornParts_;
};

} // namespace game
