/*
 * Checks loaded catalogues against a few known entries and against the rules that later loot and
 * prepared squads have to keep.
 */
#include "scenes/catalogues/Catalogues.h"

#include "core/Campaign.h"
#include "core/StartedGame.h"
#include "playtest/PreparedSave.h"

#include <map>

namespace game::scenes {
namespace {

using Catalogues = StartedGame;

TEST_F(Catalogues, EveryOneLoadsAndLaterLootOfATypeHitsHarder)
{
    EXPECT_EQ(EnemyCatalogue().back().type, EnemyClassName::zombieViperBoss);
    EXPECT_TRUE(LocationCatalogue().at(8).addSpores);

    std::map<std::pair<WeaponType, int>, float> best;
    for (const WeaponRecord& weapon : WeaponCatalogue()) {
        const float burst = weapon.damage * static_cast<float>(weapon.burst);
        // A kind not seen before starts at 0; 10 damage in a burst of 3 counts as 30.
        float& ofItsKind = best[{weapon.type, weapon.starType}];
        ofItsKind = std::max(ofItsKind, burst);
    }
    for (const auto& [kind, burst] : best) {
        // Star type 1 is measured against 2, and so on; where the next one is missing, nothing is
        // compared.
        const auto next = best.find({kind.first, kind.second + 1});
        EXPECT_TRUE(next == best.end() || next->second > burst);
    }
}

TEST_F(Catalogues, APreparedSquadFitsTheCostLimitInEveryProvince)
{
    for (int province = 1; province <= kProvinceCount; ++province) {
        playtest::PrepareSave(LastMissionOfProvince(province), "en");
        EXPECT_LE(Values().squadCost, Values().squadCostMax) << "province " << province;
    }
}

} // namespace
} // namespace game::scenes
