/*
 * Decides which squad member may use an item and carries out its effect. The menu asks CanUseItem
 * before it offers a member button, and ApplyItem later acts on the chosen member. Both turn the
 * bare id into an EquipItem or PackItem according to the loot type, then pick an overload.
 * Equipment mostly sets flags and values on the member, while most pack items start one of the
 * member's own actions.
 */
#include "heroes/ItemEffects.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Revival.h"
#include "battle/units/ShootScript.h"
#include "board/PuzzleManager.h"
#include "core/PlayerSquad.h"
#include "heroes/Items.h"

namespace game {

namespace {

constexpr int kExperiencePerItem = 25;
constexpr float kGrenadeStrength = 4;
constexpr int kStrikeShells = 5;
constexpr int kFullHeal = 100;

bool CanUse(EquipItem item, const Hero_actions& member)
{
    // A familiar can call mortars but use no other equipment, and the dead can use none.
    return !member.isDead && (item == EquipItem::Mortars || !member.IsFamiliar());
}

bool CanUse(PackItem item, const Hero_actions& member)
{
    if (member.isDead) {
        // Epiboost is the one item offered to a dead member, and only if that member can be
        // revived.
        return item == PackItem::Epiboost && member.CanBeRevived();
    }
    switch (item) {
    case PackItem::Medikit:
        return member.health < member.maxHealth;
    case PackItem::GoreSpray:
        return !member.IsDisguised();
    case PackItem::Kibbeltjes:
        // Needs a familiar and at least one living enemy.
        return member.IsFamiliar() && !units::LivingEnemies().empty();
    case PackItem::LuckyGum:
        return !member.useGum;
    default:
        // Epiboost ends here for the living. So does ZombieTrap, which the menu offers through
        // cells and not through this check.
        return false;
    }
}

void CallMortarStrike(const Hero_actions& member)
{
    // The counts start at zero for each class, so just the member's own class receives its 5
    // shells.
    PuzzleManager::Counts shells{};
    shells.at(member.classType) = kStrikeShells;
    PuzzleManager::Instance->useMortarStrike = true;
    PuzzleManager::Instance->DoMortars(shells);
}

void ReviveSquad()
{
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const engine::Ref<Hero_actions>& member = ActionManager::Instance->squadMemberScript.at(slot);
        // The order matters: ReviveSlot runs only for a member who can be revived, and the wind
        // shows only if it succeeded. One Epiboost covers the whole squad, not just the member who
        // was tapped.
        if (member && member->CanBeRevived() && ReviveSlot(slot)) {
            member->ShowReviveWind();
        }
    }
    PuzzleManager::Instance->ResetReviveTiles();
    // Reported even when nobody was revived.
    ActionManager::Instance->InventoryActionFinished();
}

void ChewGum(Hero_actions& member)
{
    constexpr engine::Vec4 kShieldOffset{0, -0.5f, -1.5f, 90};
    constexpr float kWaitSeconds = 0.5f;

    // The flag also makes CanUse refuse a second gum while it is set.
    member.useGum = true;
    member.isUse = HeroActionTypes::interact_b;
    member.StartRoutine(
        member.HeroUseEffect(member.squadNumber, hero_effect::kLuckyShield, true, kShieldOffset, 0, kWaitSeconds));
}

void Apply(EquipItem item, Hero_actions& member)
{
    switch (item) {
    case EquipItem::ApAmmo:
        member.armourPiercing = true;
        // The fire time equals the weapon's burst: a burst of 3 gives 3, while HeRound below sets
        // 1 for any weapon.
        member.fireTime = static_cast<float>(member.weaponScript->bulletBurst);
        break;
    case EquipItem::Flashbang:
        member.flashbang = true;
        member.isThrow = true;
        break;
    case EquipItem::Grenade:
        member.grenadeMultiplier = kGrenadeStrength;
        member.PlaySound(hero_sound::kGrenadeCall);
        member.isThrow = true;
        break;
    case EquipItem::HeRound:
        member.highExplosive = true;
        member.fireTime = 1;
        break;
    case EquipItem::Mortars:
        CallMortarStrike(member);
        break;
    }
}

void Apply(PackItem item, Hero_actions& member)
{
    switch (item) {
    case PackItem::Medikit:
        // Here and in the cases below, flags are set before the skill starts, so that the skill
        // finds them in place from its first step.
        member.skillActivated = true;
        member.SkillMedic(kFullHeal);
        break;
    case PackItem::GoreSpray:
        member.skillActivated = true;
        member.useSpray = true;
        member.SkillRecon();
        break;
    case PackItem::Epiboost:
        ReviveSquad();
        break;
    case PackItem::Kibbeltjes:
        member.skillActivated = true;
        member.useKibbel = true;
        member.SkillFamiliar();
        break;
    case PackItem::LuckyGum:
        member.skillActivated = true;
        ChewGum(member);
        break;
    case PackItem::ZombieTrap:
        member.PlaceTrap();
        break;
    }
}

} // namespace

bool CanUseItem(LootType type, int id, const Hero_actions& member)
{
    // The same number names different items in the two enums, so the type has to choose the cast.
    return type == LootType::equipitem ? CanUse(static_cast<EquipItem>(id), member)
                                       : CanUse(static_cast<PackItem>(id), member);
}

void ApplyItem(LootType type, int id, Hero_actions& member)
{
    // The experience is granted for any item before its effect runs, so two items bring 50.
    // Nothing here repeats the CanUseItem test; callers must have made the choice beforehand.
    member.xp += kExperiencePerItem;
    member.isDone = false;
    if (type == LootType::equipitem) {
        Apply(static_cast<EquipItem>(id), member);
    } else {
        Apply(static_cast<PackItem>(id), member);
    }
}

} // namespace game
