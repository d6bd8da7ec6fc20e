/*
 * Checks how heroes are made and valued: the five a new game starts with, recruits drawn at
 * random, and the formulas for accuracy, dexterity, damage, cost and power. The tests first set
 * owned quantities or the stats of weapons and armour in the started game, then ask PlayerSquad,
 * whose results depend on them.
 */
#include "battle/units/ShootScript.h"
#include "core/StartedGame.h"
#include "heroes/ArmourScript.h"

#include <set>

namespace game {
namespace {

using Heroes = StartedGame;

TEST_F(Heroes, TheStartingSquadWaitsForItsGunnerAndFitsTheCostLimitWithTheBelt)
{
    const std::vector<HeroPtr>& roster = Values().playerRoster;
    ASSERT_EQ(roster.size(), 5U);
    EXPECT_EQ(roster.front()->heroName, "GUNNER");
    std::set<int> uniforms;
    float cost = 0;
    for (const HeroPtr& hero : roster) {
        EXPECT_EQ(hero->IsInSquad(), hero != roster.front());
        if (!hero->IsFamiliar()) {
            uniforms.insert(hero->uniform);
            // Wears the first piece of equipment that is owned, so that the cost below includes
            // it. The sum covers the whole roster, even the front hero who is not yet in the
            // squad.
            hero->equip = static_cast<int>(std::ranges::find(Values().equipQty, kOwned) - Values().equipQty.begin());
        }
        cost += Squad().GetCost(*hero);
    }
    EXPECT_EQ(uniforms.size(), 4U);
    EXPECT_LE(cost, Values().squadCostMax);
}

TEST_F(Heroes, RecruitsGrowWithTheirRankAndDrawOnlyOwnedGear)
{
    std::vector<int> bounds;
    for (int rank = 0; rank <= 7; ++rank) {
        bounds.push_back(PlayerSquad::RankBound(rank, 0));
    }
    EXPECT_THAT(bounds, testing::ElementsAre(0, 300, 600, 1000, 1600, 2500, 3800, 5600));

    constexpr int kRifle = 20;
    constexpr int kShotgun = 41;
    Values().weaponsQty.at(kRifle) = Values().weaponsQty.at(kShotgun) = kOwned;
    std::set<int> accuracies;
    std::set<int> weapons;
    // The sets gather what 195 recruits received, so every listed value must turn up at least once
    // and no other may. The shotgun is owned as well but must not reach this class. An xp from 600
    // up to 999 lies between bounds 2 and 3 of the table above.
    for (int id = 5; id < 200; ++id) {
        const HeroPtr sniper = Squad().CreateNewHero(2, 0, id, false, 3, SquadHero::kCandidate);
        accuracies.insert(sniper->accuracy);
        weapons.insert(sniper->weapon);
        ASSERT_TRUE(sniper->xp >= 600 && sniper->xp < 1000 && sniper->willpower == 0);
    }
    EXPECT_THAT(accuracies, testing::ElementsAre(5, 7, 9, 11, 13, 15));
    EXPECT_THAT(weapons, testing::ElementsAre(kRifle, kDefaultWeapon));

    const HeroPtr familiar = Squad().CreateNewHero(4, 6, 200, true, 1, SquadHero::kCandidate);
    EXPECT_EQ(std::tuple(familiar->prefabNum, familiar->willpower, familiar->uniform), std::tuple(6, 1, -1));
}

TEST_F(Heroes, ValuesFollowTheirFormulas)
{
    EXPECT_EQ(PlayerSquad::WeightPenalty(8, 100), 0);
    EXPECT_EQ(PlayerSquad::WeightPenalty(10, 50), 0);
    EXPECT_EQ(PlayerSquad::WeightPenalty(10, 20), 3);
    EXPECT_EQ(PlayerSquad::WeightPenalty(10.5f, 4), 10);
    EXPECT_EQ(PlayerSquad::GetSkill({.rank = 10, .stamina = 200}), 99);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(PlayerSquad::GetConstitution({.health = 2.5f}), 2);
    EXPECT_EQ(PlayerSquad::GetConstitution({.health = 3.5f}), 4);

    auto& weapon = Squad().heroWeapons.at(0).Get<ShootScript>();
    std::tie(weapon.damage, weapon.bulletBurst, weapon.weight, weapon.range, weapon.rarity) =
        std::tuple(20, 5, 10, 3, 4);
    weapon.redDot = weapon.laser = true;
    for (const ArmourType slot : kArmourTypes) {
        auto& armour = Squad().ArmourList(slot).at(0).Get<ArmourScript>();
        armour.defense = 4;
        armour.accAdjustment = 2;
    }
    SquadHero hero{.classType = 0,
                   .equip = 0,
                   .rank = 8,
                   .health = 10,
                   .stamina = 20,
                   .accuracy = 35,
                   .dexterity = 7,
                   .strength = 20};
    // The 3 is the penalty for a weapon of weight 10 at strength 20, the same as WeightPenalty(10,
    // 20) above. The 16 added to dexterity is the armour's share, which also ends up in armourDex.
    EXPECT_EQ(Squad().GetAccuracy(hero), 8 + 10 - 3 + 35);
    EXPECT_EQ(Squad().GetDexterity(hero), 7 + 16);
    EXPECT_EQ(std::pair(hero.armourAcc, hero.armourDex), std::pair(8, 16));
    EXPECT_FLOAT_EQ(Squad().GetAttackDmg(hero), 105);
    EXPECT_EQ(Squad().GetCost(hero), 20 + 12 + 3 + 2 - 6);
    EXPECT_EQ(Squad().GetPower(hero), 105 + 120);
    EXPECT_EQ(Squad().GetCost(*Values().playerRoster.back()), 3) << "the starting familiar";
}

} // namespace
} // namespace game
