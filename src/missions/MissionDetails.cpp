/*
 * Opening the briefing both draws the mission's loot and displays it. The draw is kept in the
 * shared plan in Values(), as gold, a weapon list and an armour list for each slot, while the
 * tiles and labels merely show it. The plan is cleared first, then filled by one pass over the
 * loot kinds, or by a second one for the laboratory of a bunker mission. That second pass
 * generates the laboratory as the current mission for a moment, and the ground mission is
 * generated again before the enemies are counted.
 */
#include "missions/MissionDetails.h"

#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/GameMissions.h"
#include "missions/LootChoice.h"
#include "missions/MissionGoal.h"
#include "missions/SquadSetup.h"
#include "missions/layouts/MissionWaves.h"

#include <ranges>

namespace game {

namespace {

// Looked up on each call and not kept, because OnActivate generates other missions between uses.
const LocationStats& Layout()
{
    return *Values().gameMissions->missionDetails;
}

void ClearLootPlan()
{
    // Stays at -1 unless GoldLoot runs, which keeps "no gold planned" apart from a planned amount
    // of 0.
    Values().missionGold = -1;
    Values().missionRecruits.clear();
    Values().missionWeapon.clear();
    for (const ArmourType slot : kArmourTypes) {
        PlannedArmour(slot).clear();
    }
}

/// Islands and laboratories pay gold only while their goal is open.
std::vector<Loot> LootKinds(bool withLab)
{
    if (!withLab && !IsIsland(Values().currentMission)) {
        return Layout().missionLoot;
    }
    // An island starts from this empty list, so with its goal closed it plans no loot. A
    // laboratory has armour and weapon in any case.
    std::vector<Loot> kinds;
    if (withLab) {
        kinds = {{LootType::armour}, {LootType::weapon}};
    }
    if (MissionGoal().isOpen) {
        kinds.push_back({LootType::gold});
    }
    return kinds;
}

void ShowGearTile(engine::SceneObject& tile, engine::Label& starCount, int region)
{
    // Regions count from 1 and both tables from 0, so region 3 reads entry 2.
    starCount.SetText(std::to_string(Constants::regionStarRarity.at(region - 1)));
    tile.Child(MissionDetails::kTileStar)
        .Get<engine::Image>()
        .SetSprite(Squad().starSprites.at(Constants::regionStarQuality.at(region - 1)));
    tile.SetActive(true);
}

} // namespace

void MissionDetails::OnActivate()
{
    DefaultGameValues& values = Values();
    SquadSetup::Instance->groupOpen = Object();
    ShowTitles();
    ClearLootPlan();

    SquadSetup::UpdateMissionResources();
    // Set aside because the laboratory's own UpdateMissionResources call below writes the same
    // field. With 12 above ground and 8 in the laboratory, the label reads "x20".
    int totalResources = values.missionResources;
    MissionLoot(false);
    MissionZombies();

    if (Layout().bossProp == BossPropName::bunker) {
        // The laboratory has to be generated before the three calls that follow, since they read
        // the waves and the layout of whatever mission is current.
        GenerateMission(values.currentMission + kLabOffset);
        SquadSetup::UpdateMissionResources();
        totalResources += values.missionResources;
        MissionLoot(true);
        MissionZombies();
        // Brings the ground mission back. Without it, EnemyCount below would count the laboratory.
        GenerateMission(values.currentMission);
    }

    // The laboratory's enemies are added when it is entered.
    values.missionEnemies = values.gameMissions->EnemyCount();
    values.missionResources = totalResources;
    resourceText->SetText("x" + std::to_string(totalResources));
}

void MissionDetails::Close() const
{
    SquadSetup::Instance->CloseActivePopUp();
    PlaySound(Sound::Click);
    SquadSetup::Instance->ShowSquadRoster();
}

void MissionDetails::ShowTitles() const
{
    constexpr int kMissionWord = 0;
    constexpr int kIslandWord = 1;

    const int mission = Values().currentMission;
    const LocationTypeName location = Layout().locationType;
    if (IsIsland(mission)) {
        ShowText(*missionNumText, Constants::missionTypeName.Text(kIslandWord), TextStyle::Title);
        // Islands are numbered from kFirstIsland and provinces from 1, so both are shifted to
        // index their name tables from 0.
        ShowText(*provinceText, Constants::islandName.Text(mission - kFirstIsland), TextStyle::Title);
        locationPicture->SetSprite(islandPicture);
    } else {
        ShowText(*missionNumText, Constants::missionTypeName.Text(kMissionWord) + " " + std::to_string(mission),
                 TextStyle::Title);
        ShowText(*provinceText, Constants::provinceName.Text(Values().currentProvinceNum - 1), TextStyle::Title);
        locationPicture->SetSprite(locationPictures.at(static_cast<std::size_t>(location)));
    }
    ShowText(*locationText, engine::UpperCase(Constants::locationTypeName.Text(location)), TextStyle::Outlined);
}

void MissionDetails::MissionZombies() const
{
    // Icons are only switched on here, so the laboratory pass adds to those of the ground pass,
    // and an enemy in several waves does no harm.
    for (const EnemyStats& enemy : Values().gameMissions->missionWaves | std::views::join) {
        enemies.at(static_cast<std::size_t>(enemy.name))->SetActive(true);
    }
}

// In province 4 the ground pass draws from region 4 and the laboratory pass from region 5. The cap
// keeps the last province's laboratory in its own region.
void MissionDetails::MissionLoot(bool withLab) const
{
    // A laboratory gives a foretaste of the next province.
    const int region = std::min(Values().currentProvinceNum + (withLab ? 1 : 0), kProvinceCount);
    for (const Loot& loot : LootKinds(withLab)) {
        if (loot.lootType == LootType::armour) {
            ArmourLoot(region, withLab && MissionGoal().isOpen);
        } else if (loot.lootType == LootType::weapon) {
            WeaponLoot(region);
        } else if (loot.lootType == LootType::gold) {
            GoldLoot(MissionGoal().reward);
        }
    }
}

void MissionDetails::ArmourLoot(int maxR, bool topRegionOnly) const
{
    // Without a choice, neither the plan nor the tile changes. The lists are appended to, so a
    // bunker mission can plan a piece from both passes, and the tile then shows the stars of the
    // later, higher region.
    if (const std::optional<ArmourChoice> choice = ChooseArmourLoot(maxR, topRegionOnly)) {
        PlannedArmour(choice->slot).push_back(choice->armourID);
        ShowGearTile(*armourGroup, *armourText, maxR);
    }
}

void MissionDetails::WeaponLoot(int maxR) const
{
    if (const std::optional<int> weaponID = ChooseWeaponLoot(maxR)) {
        Values().missionWeapon.push_back(*weaponID);
        ShowGearTile(*weaponGroup, *weaponText, maxR);
    }
}

void MissionDetails::GoldLoot(int goldAmount) const
{
    // Assigned and not added: if both passes of a bunker mission yield gold, the reward of their
    // one goal is planned once. The label shows the amount that fits, which is what the plan
    // holds.
    Values().missionGold = GoldThatFits(goldAmount);
    goldText->SetText(std::to_string(Values().missionGold));
    goldItems->SetActive(true);
}

} // namespace game
