// The header's figures, and what it takes to start a mission.
#include "missions/SquadSetup.h"

#include "base/StockText.h"
#include "base/Updater_Energy.h"
#include "battle/units/ShootScript.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "core/PlayerSquad.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"
#include "missions/GameMissions.h"
#include "missions/MissionGoal.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace game {

namespace {

bool IsBoosted(int bonus)
{
    return Values().bonusActive.at(bonus) == 1;
}

/// The first wave is free.
int EnergyCost()
{
    // Five waves cost 4 and a single wave costs 0, while an active bonus makes any number free.
    // The cast comes before the subtraction, which keeps it signed.
    return IsBoosted(kEnergyBonus) ? 0 : static_cast<int>(Values().gameMissions->missionWaves.size()) - 1;
}

bool LacksEnergy()
{
    // Only whole points count: 2.9 energy is 2, too little for a cost of 3.
    return engine::FloorToInt(Values().energy) < EnergyCost();
}

bool IsOverCostLimit()
{
    // A squad exactly at the limit passes. The figure compared is the one that ShowSquadCostUpdate
    // stored last.
    return !IsBoosted(kSquadCostBonus) && Values().squadCost > Values().squadCostMax;
}

/// Why the items that the player owns will stay behind, if they will.
std::optional<Line> InventoryNotice()
{
    static constexpr int kSurveyed = 5;
    const auto any = [](const std::vector<int>& list, int least) {
        // Looks at the first five entries at most; a shorter list is simply read to its end.
        return std::ranges::any_of(list | std::views::take(kSurveyed), [least](int entry) { return entry >= least; });
    };
    const DefaultGameValues& values = Values();
    if (values.InTutorial() || values.invNotice != 1 || !(any(values.eiQty, 1) || any(values.piQty, 1))) {
        return {};
    }
    if (std::ranges::none_of(Squad().playerSquad,
                             [](const HeroPtr& hero) { return hero->equip >= 0 || hero->pack >= 0; })) {
        return Line::NoticeNoCarrier;
    }
    // Slot entries count from 0 upwards, whereas the quantities above have to reach 1.
    if (!any(values.eiSlots, 0) && !any(values.piSlots, 0)) {
        return Line::NoticeNothingLoaded;
    }
    return {};
}

} // namespace

void SquadSetup::UpdateSceneStats() const
{
    const DefaultGameValues& values = Values();
    // The icon's position doubles as the bonus number, so the icons must be in the order of
    // `bonusActive`.
    for (int bonus = 0; bonus < std::ssize(bonusIcons); ++bonus) {
        bonusIcons.at(bonus)->SetColor(engine::kWhite.WithAlpha(IsBoosted(bonus) ? 1.0f : 0.5f));
    }
    bonusIconsGroup->SetActive(values.dailyBonusState == ActiveState::active);

    ShowStock(*resourcesPopUpText, Line::ResourcesUse, values.resources, values.resourcesMax);
    ShowEnergy(*energyText);
    resourcesText->SetText(std::to_string(values.resources));
    goldText->SetText(std::to_string(values.gold));
}

void SquadSetup::UpdateStatsAndCost() const
{
    UpdateSceneStats();
    // The button's state stands for a chosen mission. It is also off while the editor is open, and
    // CloseEditHero brings it back.
    if (startMissionButton->IsSwitchedOn()) {
        UpdateEnergyCost();
    }
}

void SquadSetup::UpdateEnergyCost() const
{
    energyCostText->SetText(std::to_string(EnergyCost()));
    energyCostText->SetColor(LacksEnergy() ? markup::kRed : engine::kWhite);
}

void SquadSetup::ShowSquadCostUpdate() const
{
    DefaultGameValues& values = Values();
    values.SetMaxValues();
    // Stored before IsOverCostLimit reads it below. Fractions are dropped, so 12.7 counts as 12
    // and fits a limit of 12.
    values.squadCost = engine::TruncateToInt(totalSquadCost);
    squadPowerText->SetText(std::to_string(engine::TruncateToInt(totalSquadPower)));

    if (IsBoosted(kSquadCostBonus)) {
        squadCostText->SetText(fmt::format("{}/ -", values.squadCost));
    } else if (IsOverCostLimit()) {
        squadCostText->SetText(fmt::format("<color=red>{}</color>/{}", values.squadCost, values.squadCostMax));
    } else {
        squadCostText->SetText(fmt::format("{}/{}", values.squadCost, values.squadCostMax));
    }
}

void SquadSetup::UpdateMissionResources()
{
    DefaultGameValues& values = Values();
    int level = values.currentMission;
    int divisor = values.currentProvinceNum;
    int firstClass = 0;
    if (IsIsland(values.currentMission)) {
        // An island has no place in the campaign's order, so its goal's reward stands in for one. Its animals are
        // priced like the ranks of the zombies.
        level = MissionGoal().reward;
        divisor = Constants::islandRegions.at(values.currentMission - kFirstIsland);
        firstClass = static_cast<int>(EnemyClassName::zombieBoar);
    }

    values.missionResources = 0;
    for (const EnemyStats& enemy : values.gameMissions->missionWaves | std::views::join) {
        // Makes the enemy's class a table row. On an island zombieBoar becomes row 0, and the
        // classes after it follow.
        const int row = static_cast<int>(enemy.name) - firstClass;
        const int base = Constants::enemy_damageDefaults.at(row) + Constants::enemy_healthDefaults.at(row);
        // With base 30, level 3, row 2, modifier 1 and divisor 2 this adds (30 + 2 * 4) / 2 = 19.
        // At level 1 only the base counts.
        values.missionResources += (base + (level - 1) * (row + Constants::enemy_healthMod.at(row) + 1)) / divisor;
    }
}

void SquadSetup::CheckWeapons()
{
    allHandgun = std::ranges::all_of(Squad().playerSquad, [](const HeroPtr& hero) {
        // The order matters: a weapon is looked up only for a hero who is no familiar and whose
        // slot is filled. An empty squad therefore passes, and the start button catches it
        // separately.
        return hero->classType == SquadHero::kNone || hero->IsFamiliar() ||
               Squad().Weapon(hero->weapon).weaponType == WeaponType::pistol;
    });
}

void SquadSetup::UpdateStartMissionButton()
{
    const bool isIsland = IsIsland(Values().currentMission);
    // `allHandgun` is refreshed for islands only, and the check below reads it for islands only.
    if (isIsland) {
        CheckWeapons();
    }
    const bool isEmpty = std::ranges::count(Squad().squadClasses, SquadHero::kNone) == kSlots;

    if (IsOverCostLimit()) {
        squadCostText->Object().Parent()->Get<SizeBlinker>().SetEnabled(true);
        Refuse(*squadCostPopUp);
    } else if (LacksEnergy() && !Values().enteringMission) {
        // Not shown once the battle is being entered. With 3 energy and a cost of 2, the first tap
        // leaves 1, and a second tap would otherwise report a shortage.
        Refuse(*refillPopUp);
    } else if (isIsland && !allHandgun) {
        Refuse(*handgunPopUp);
    } else if (isEmpty || Values().enteringMission) {
        // Both an empty squad and a repeated tap end here, with a sound and a blinking frame but
        // no pop-up.
        selectedFrame->Get<ColorBlinker>().SetEnabled(true);
        PlaySound(Sound::Refusal);
    } else if (const std::optional<Line> notice = InventoryNotice()) {
        ShowText(*combatInvPopUpTxt, *notice);
        Refuse(*combatInvPopUp);
    } else {
        ConfirmEnterCombat();
    }
}

void SquadSetup::Refuse(engine::SceneObject& popup)
{
    // Has to come first, because ShowPopUp plays its sound at once.
    RefuseNextPopUp();
    ShowPopUp(popup);
}

void SquadSetup::ConfirmEnterCombat() const
{
    DefaultGameValues& values = Values();
    // Keeps a second call during the fade from taking the energy twice.
    if (values.enteringMission) {
        return;
    }
    PlaySound(Sound::MoveOut);
    values.enteringMission = true;
    values.energy -= static_cast<float>(EnergyCost());
    values.statsChanges = true;
    tutorialGroup->SetActive(false);
    selectedFrame->Get<ColorBlinker>().SetEnabled(false);
    sceneFaderScript->GoToScene(SceneName::MissionScene);
}

} // namespace game
