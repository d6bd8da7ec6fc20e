/*
 * Writes the state of a player partway through the campaign into the running game's values and
 * saves it. PrepareSave maps the mission to a numbered one, sets the progress, ranks the heroes up
 * by the experience that earlier wins would bring, and then stocks and hands out gear from the
 * provinces looted. Progress follows `mission`, while ranks and gear follow `squadOf` if it is
 * given. PrepareScene comes second, since it fills the squad's slots from the roster that
 * PrepareSave has left.
 */
#include "playtest/PreparedSave.h"

#include "base/BuildingPlan.h"
#include "base/GameGoals.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/TimeStamp.h"
#include "missions/GameMissions.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/Layouts.h"
#include "playtest/campaign/Outfit.h"
#include "scenes/catalogues/Catalogues.h"

#include <algorithm>

namespace playtest {

namespace {

using namespace game;

constexpr int kHighestRank = 99;

/// The numbered mission that a player has come to when that one is next.
int CampaignMission(int mission)
{
    // An island counts as the end of its province, so the squad for it has the whole province
    // behind it.
    if (IsIsland(mission)) {
        return LastMissionOfProvince(ProvinceOfMission(mission));
    }
    return IsLab(mission) ? mission - kLabOffset : mission;
}

/// What one hero has earned by winning every earlier mission once.
int ExperienceBefore(int mission)
{
    constexpr int kFromTheBoard = 300;
    int experience = 0;
    for (int won = 1; won < mission; ++won) {
        // The inner division drops the fraction: win 5 gives 5 * (10 + 0) = 50 and win 10 gives 10
        // * (10 + 1) = 110. With the board's 300 each, mission 3 starts from 310 + 320 = 630, and
        // mission 1 from 0.
        const int forTheWin = won * (10 + won * won / 100);
        experience += kFromTheBoard + forTheWin;
    }
    return experience;
}

/// Whether the loot of that province or an earlier one has such stars.
bool DropsBy(int province, const auto& gear)
{
    // Pairs compare the star type first and the rarity only between equal types: under a limit of
    // (2, 1), gear of (1, 3) passes and (2, 2) does not. Province 0 means nothing looted yet, and
    // stops here before the index would become -1.
    return province > 0 &&
           std::pair(gear.starType, gear.rarity) <=
               std::pair(Constants::regionStarQuality.at(province - 1), Constants::regionStarRarity.at(province - 1));
}

/// Takes everything that can have dropped into stock, and gives the strongest of it or else `best`.
int StockArmour(ArmourType slot, int province, int best)
{
    const auto& pieces = scenes::ArmourCatalogue(slot);
    for (const scenes::ArmourRecord& piece : pieces) {
        if (DropsBy(province, piece)) {
            Values().ArmourQty(slot).at(piece.id) = kOwned;
            // A negative `best` means that the slot is empty, so the first piece that can drop
            // fills it. On equal defence the earlier piece stays. Looking up `best` relies on ids
            // being positions in the catalogue.
            best = best < 0 || piece.defense > pieces.at(best).defense ? piece.id : best;
        }
    }
    return best;
}

int StockWeapons(const SquadHero& hero, int province, bool pistolsOnly)
{
    const auto& weapons = scenes::WeaponCatalogue();
    const auto& types = scenes::ClassCatalogue().at(hero.classType).weapons;
    // Damage of a whole burst, weighted by range; range beyond kFullRange adds nothing.
    const auto worth = [](const scenes::WeaponRecord& weapon) {
        return weapon.damage * static_cast<float>(weapon.burst * std::min(weapon.range, kFullRange));
    };
    // A hero for whom nothing suitable has dropped keeps the default weapon.
    int best = kDefaultWeapon;
    for (const scenes::WeaponRecord& weapon : weapons) {
        if (!DropsBy(province, weapon)) {
            continue;
        }
        int& stock = Values().weaponsQty.at(weapon.id % kBaseWeaponCount);
        // Ids that lie kBaseWeaponCount apart share one stock entry. Keeping the smaller code
        // makes the result independent of catalogue order and of how many heroes this runs for.
        // Weapons that this hero cannot use are stocked as well.
        stock = std::min(stock, weapon.id < kBaseWeaponCount ? kOwned : kOwnedWithUpgrade);
        // For pistols only, the hero's class is not asked, so a class without pistols in its list
        // gets one too.
        const bool allowed =
            pistolsOnly ? weapon.type == WeaponType::pistol : std::ranges::count(types, weapon.type) > 0;
        if (allowed && worth(weapon) > worth(weapons.at(best))) {
            best = weapon.id;
        }
    }
    return best;
}

/// The points of one rank, on the stats that keep a hero alive first.
void SpendBoostPoints(SquadHero& hero)
{
    int points = kPointsPerRank;
    const auto raise = [&]<typename Stat>(Stat& stat, const auto& caps) {
        // The ceiling grows with the rank. With a cap of 4 at rank 3 a stat may reach 12, so one
        // at 10 takes 2 points and the rest pass to the next stat. The clamp at 0 leaves a stat
        // already above its ceiling as it is.
        const int most = std::min(kHighestStat, hero.rank * caps.at(hero.classType));
        const int spent = std::clamp(most - static_cast<int>(stat), 0, points);
        stat += static_cast<Stat>(spent);
        points -= spent;
    };
    // The calls share `points`, so their order is the priority. Points left after stamina lapse.
    raise(hero.dexterity, Constants::dexterityCaps);
    raise(hero.health, Constants::healthCaps);
    raise(hero.strength, Constants::strengthCaps);
    raise(hero.accuracy, Constants::accuracyCaps);
    raise(hero.stamina, Constants::staminaCaps);
}

void RankUp(SquadHero& hero, int experience)
{
    // Experience is never lowered, so a hero who already has more keeps it.
    hero.xp = std::max(hero.xp, experience);
    // Reaching a bound exactly is enough to rise. Points are spent inside the loop because the
    // ceilings depend on the rank just reached.
    while (hero.rank < kHighestRank && PlayerSquad::RankBound(hero.rank, hero.classType) <= hero.xp) {
        ++hero.rank;
        SpendBoostPoints(hero);
    }
    hero.stars = std::min(hero.rank / kRanksPerStar, kMostStars);
    hero.skill = PlayerSquad::GetSkill(hero);
}

/// The provinces whose loot the player has: those already won, and this one too from its middle on.
int ProvincesLooted(int reached)
{
    const int province = ProvinceOfMission(reached);
    const int first = Constants::provinceWavesChange.at(province - 1).front();
    // Doubling avoids halves: in a province of missions 1 to 10 the sum is 11, so mission 6 counts
    // (12) and mission 5 does not (10). In the first half of province 1 the result is 0.
    return 2 * reached > first + LastMissionOfProvince(province) ? province : province - 1;
}

void Equip(SquadHero& hero, int looted, bool pistolsOnly)
{
    constexpr int kProvincesPerFamiliar = 3;
    // A familiar gets no gear; its prefab follows the loot in whole steps, 0 for up to two
    // provinces, 1 for three to five.
    if (hero.IsFamiliar()) {
        hero.prefabNum = looted / kProvincesPerFamiliar;
        return;
    }
    // Each slot passes in what the hero wears now, which stays if nothing better has dropped.
    hero.head = StockArmour(ArmourType::head, looted, hero.head);
    hero.body = StockArmour(ArmourType::body, looted, hero.body);
    hero.legs = StockArmour(ArmourType::legs, looted, hero.legs);
    hero.equip = StockArmour(ArmourType::equip, looted, hero.equip);
    hero.pack = StockArmour(ArmourType::pack, looted, hero.pack);
    hero.weapon = StockWeapons(hero, looted, pistolsOnly);
}

void BuildUpBase(int squadCost)
{
    DefaultGameValues& values = Values();
    values.UpdatePlayerLevel();
    values.SetMaxValues();
    // SetMaxValues has to follow each level, since the loop tests the squadCostMax that it works
    // out. A complete bay ends the loop even if it still carries too little.
    while (values.squadCostMax < squadCost && !kAmmoBayPlan.IsComplete()) {
        ++values.buildingUpgraded.at(kAmmoBay);
        values.SetMaxValues();
    }
    // Filled last, when the maximum no longer changes.
    values.energy = static_cast<float>(values.energyMax);
}

/// So that no pop-up about old feats covers the first screen.
void CollectReachedGoals()
{
    GameGoals& goals = *Values().gameGoals;
    for (const GoalClass& list : goals.playerGoals) {
        for (const GoalItem& goal : list.goals) {
            goals.GoalCompletedCheck(list.goalType, goal);
        }
    }
    for (std::vector<int>& codes : Values().goalStats) {
        // The check above may mark goals as reached; turning that mark into collected leaves none
        // to announce.
        std::ranges::replace(codes, kGoalReached, kGoalCollected);
    }
}

int SquadCost()
{
    int cost = 0;
    for (const HeroPtr& hero : Values().playerRoster) {
        cost += static_cast<int>(Squad().GetCost(*hero));
    }
    return cost;
}

/// Builds the ammo bay for the best gear there is, and hands out as much of it as the bay then carries.
void EquipSquad(int looted, bool pistolsOnly)
{
    DefaultGameValues& values = Values();
    std::vector<SquadHero> squad;
    for (const HeroPtr& hero : values.playerRoster) {
        Equip(*hero, looted, pistolsOnly);
        // A copy, so that the plan starts from the full gear while the roster is written to below.
        squad.push_back(*hero);
    }
    BuildUpBase(SquadCost());
    for (const SquadHero& planned : PlanOutfit(squad, pistolsOnly)) {
        *values.FindHero(planned.rosterID) = planned;
    }
    // Counted again, since the planned outfit may weigh less than the one that the bay was built
    // for.
    values.squadCost = SquadCost();
}

LanguageType LanguageNamed(std::string_view code)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        if (NameOf(static_cast<LanguageType>(language)) == code) {
            return static_cast<LanguageType>(language);
        }
    }
    throw std::invalid_argument("there is no language " + std::string(code));
}

/// Fills the slots as the briefing does.
void SendSquadOut()
{
    for (const HeroPtr& hero : Values().playerRoster) {
        if (hero->IsInSquad()) {
            Squad().playerSquad.at(hero->squadMember) = hero;
            Squad().squadClasses.at(hero->squadMember) = hero->classType;
        }
    }
}

} // namespace

void PrepareSave(int mission, std::string_view language, std::optional<int> squadOf)
{
    const int reached = CampaignMission(mission);
    DefaultGameValues& values = Values();
    values.playedLastUpdate = values.playedLastFromDB = NowStamp();
    values.languageConfirmed = true;
    values.ApplyLanguage(LanguageNamed(language));
    PlayerSquad::TranslateDefaultNames();
    values.gameTutorials = 0;
    std::ranges::fill(values.eventPopUps, 1);

    values.missionReached = reached;
    // The mission reached is the next one to play, so one fewer has been won.
    values.missionsAttempted = values.missionsCompleted = reached - 1;
    values.provinceReached = values.currentProvinceNum = ProvinceOfMission(reached);
    values.countryReached = values.currentCountryNum = CountryOfProvince(values.provinceReached);
    values.currentProvince = Constants::provinceName.Text(values.currentProvinceNum - 1);
    // An island stays the chosen mission although progress is counted by its province. `reached`
    // may lie one past the last mission, when the campaign is won, and is capped here.
    values.currentMission = IsIsland(mission) ? mission : std::min(reached, kLastMission);
    values.playerXP = kSquadSize * ExperienceBefore(reached);

    // With mission 30 and `squadOf` 10, the map stands at 30 while ranks and loot are those of
    // mission 10.
    const int squadReached = CampaignMission(squadOf.value_or(mission));
    for (const HeroPtr& hero : values.playerRoster) {
        // Whoever fell in an earlier battle of the same run is fit again, or the next battle would start without them.
        hero->medBay.clear();
        hero->inSquad = SquadHero::kInSquad;
        // The slot number is the class number, which gives each hero a slot of its own as long as
        // no two in the roster share a class.
        hero->squadMember = hero->classType;
        RankUp(*hero, ExperienceBefore(squadReached));
        hero->MarkChanged();
    }
    // After the ranks. The pistol rule follows the mission to be played, even if `squadOf` names
    // another.
    EquipSquad(ProvincesLooted(squadReached), IsIsland(mission));
    CollectReachedGoals();
    values.SaveEverything();
}

void PrepareScene(std::string_view scene, int mission)
{
    DefaultGameValues& values = Values();
    if (scene == NameOf(SceneName::RosterScene)) {
        values.goBack = NameOf(SceneName::MapScene);
        values.selectedMission = true;
    } else if (scene == NameOf(SceneName::MissionScene)) {
        values.goBack = NameOf(SceneName::RosterScene);
        values.inLab = IsLab(mission);
        SendSquadOut();
        GenerateMission(mission);
        // There are enemies to count only once the mission has been composed.
        values.missionEnemies = values.gameMissions->EnemyCount();
    } else if (scene == NameOf(SceneName::WinGameScene)) {
        values.goBack = NameOf(SceneName::MissionScene);
        SendSquadOut();
    } else if (scene != NameOf(SceneName::BaseScene)) {
        values.goBack = NameOf(SceneName::BaseScene);
    }
}

} // namespace playtest
