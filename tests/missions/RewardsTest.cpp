/*
 * Checks what a mission pays: the award for its number, the resources for its enemies, and the
 * weapons and armour that may drop. Most tests open a scene only to have the game values loaded,
 * then set those values and call the reward functions directly. Loot depends on what is already
 * owned, so several tests mark each drop as owned before they draw the next.
 */
#include "base/GameGoals.h"
#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/EnemyClassName.h"
#include "heroes/ArmourScript.h"
#include "missions/CampaignTest.h"
#include "missions/GameMissions.h"
#include "missions/LootChoice.h"
#include "missions/LootHandOut.h"
#include "missions/MissionExperience.h"
#include "missions/SquadSetup.h"

#include <map>

namespace game {
namespace {

using testing::AnyOf;
using RewardsTest = CampaignTest;

TEST(MissionAward, GrowsWithTheCubeOfTheMission)
{
    // The first number fits whole-number steps: 135 squared over 100 is 182, plus 10 is 192, times
    // 135 is 25920. The second is a twentieth of the sum before cutting, 24603.75 + 1350, which
    // gives 1297. Islands fit the same rule with 900 taken off, so 1011 pays as 111 would.
    const std::map<int, MissionAward> awards{{1, {10, 0}},         {2, {20, 1}},         {10, {110, 5}},
                                             {50, {1750, 87}},     {99, {10692, 534}},   {100, {11000, 550}},
                                             {135, {25920, 1297}}, {170, {50830, 2541}}, {239, {138859, 6945}},
                                             {1000, {11000, 550}}, {1011, {14763, 739}}};
    for (const auto& [mission, award] : awards) {
        EXPECT_EQ(AwardForMission(mission), award) << mission;
    }
}

TEST_F(RewardsTest, TheBriefingPricesTheEnemies)
{
    player.StartIn("RosterScene", 4);
    EXPECT_EQ(Text("Resources/Amount"), "x288");
    player.Step();
    EXPECT_TRUE(playtest::IsShown("Enemy1"));
    EXPECT_FALSE(playtest::IsShown("Enemy2"));
}

TEST_F(RewardsTest, AnIslandPricesItsAnimalsLikeZombiesByItsGoal)
{
    player.StartIn("RosterScene", 30, [] { Values().currentMission = kFirstIsland + 1; });
    // The goal's reward of 5 stands for the mission whose prices apply, in place of the island's
    // own number.
    Values().gameGoals->playerGoals.at(10).goals.at(1).goalReward = 5;
    Values().gameMissions->missionWaves = {{{EnemyClassName::zombieBoar}}, {{EnemyClassName::zombieBoar}}};
    SquadSetup::UpdateMissionResources();
    // A plain zombie is worth 37 in mission 5. The island's divisor is 2, and each half is dropped.
    EXPECT_EQ(Values().missionResources, 2 * 18);
}

TEST_F(RewardsTest, CreditsStopAtTheLimitsAndNeverTakeAnything)
{
    player.StartIn("MapScene");
    DefaultGameValues& values = Values();
    values.resourcesMax = 10000;
    // From 9500 a credit of 900 stops at the limit of 10000. A stock already above the limit stays
    // at 10400; cutting it to the limit would take 400 away.
    for (const auto& [before, after] : {std::pair(100, 1000), {9500, 10000}, {10400, 10400}}) {
        values.resources = before;
        CreditResources(900);
        EXPECT_EQ(values.resources, after);
    }
    values.gold = 9990;
    values.goldMax = 9999;
    EXPECT_EQ(GoldThatFits(50), 9);
}

TEST_F(RewardsTest, TheFirstDropsAreFixed)
{
    player.StartIn("MapScene");
    Values().currentMission = 15;
    for (const int weapon : {19, 13, 41}) {
        EXPECT_EQ(ChooseWeaponLoot(1), weapon);
        // Owning a weapon is what moves the choice on to the next, so the order of the list
        // matters.
        Values().weaponsQty.at(weapon) = kOwned;
    }
    EXPECT_EQ(ChooseArmourLoot(2, true), (ArmourChoice{ArmourType::head, 24}));
    Values().currentMission = 21;
    EXPECT_THAT(ChooseArmourLoot(2, false)->armourID, AnyOf(30, 38));
}

TEST_F(RewardsTest, LootStaysInItsRegionsBandAndEveryWeaponDropsInTheEnd)
{
    player.StartIn("MapScene");
    for (int region = 1; region <= kProvinceCount; ++region) {
        const int quality = Constants::regionStarQuality.at(region - 1);
        const int stars = Constants::regionStarRarity.at(region - 1);
        // The stock is kept from draw to draw and from region to region. Later draws therefore
        // meet an ever fuller armoury, and value() throws if a choice comes back empty.
        for (int draw = 0; draw < 300; ++draw) {
            const ShootScript& weapon = Squad().Weapon(ChooseWeaponLoot(region).value());
            // Pairs compare the star type first, so a weapon of a lower type passes with any
            // rarity.
            ASSERT_LE(std::pair(weapon.starType, weapon.rarity), std::pair(quality, stars));
            // An upgraded weapon shares the stock entry of its base weapon, which the remainder
            // finds.
            int& stock = Values().weaponsQty.at(weapon.weaponID % kBaseWeaponCount);
            stock = weapon.weaponID < kBaseWeaponCount ? kOwned : kOwnedWithUpgrade;

            const ArmourChoice choice = ChooseArmourLoot(region, true).value();
            const ArmourScript& piece = Squad().Armour(choice.slot, choice.armourID);
            // The condition adds 1: slots from equip onwards may be one rarity higher in regions 2
            // and 4.
            const int most = stars + (choice.slot >= ArmourType::equip && (region == 2 || region == 4));
            // A piece of the highest rarity passes with any star type; a lesser one must have the
            // region's own.
            ASSERT_TRUE(piece.rarity == most || (piece.starType == quality && piece.rarity < most)) << region;
        }
    }
    EXPECT_THAT(Values().weaponsQty, testing::Each(kOwnedWithUpgrade));
}

TEST_F(RewardsTest, ACatalogueWithoutFittingGearDropsNone)
{
    player.StartIn("MapScene");
    PlayerSquad& squad = Squad();
    squad.heroHeads = squad.heroBodies = squad.heroLegs = squad.heroEquip = squad.heroPack = {};
    EXPECT_FALSE(ChooseArmourLoot(3, false));
    for (const engine::Template& weapon : squad.heroWeapons) {
        // Raises the rarity in the templates themselves, so that no weapon fits region 1 any more.
        weapon.Get<ShootScript>().rarity = 6;
    }
    EXPECT_FALSE(ChooseWeaponLoot(1));
}

} // namespace
} // namespace game
