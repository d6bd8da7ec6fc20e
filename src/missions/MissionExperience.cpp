/*
 * Carries a finished battle over to the roster. Each squad hero exists twice here: the roster
 * entry receives the lasting changes, while his counterpart in playerSquad supplies the experience
 * and health from the battle. Survivors also earn the mission award, and the fallen go to the med
 * bay.
 */
#include "missions/MissionExperience.h"

#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/TimeStamp.h"
#include "heroes/ArmourScript.h"

namespace game {

namespace {

constexpr float kHelmetShare = 0.05f;

bool WearsClassHelmet(const SquadHero& hero)
{
    return !hero.IsFamiliar() && Squad().Armour(ArmourType::head, hero.head).classBonus == hero.Class();
}

void BookFall(SquadHero& hero)
{
    DefaultGameValues& values = Values();
    ++values.recruitDNFs;
    // With the med bay bonus active, the fall is still counted, but the hero keeps his place and
    // needs no recovery.
    if (values.bonusActive.at(kMedBayBonus) == 0) {
        hero.medBay = ToStamp(Now() + std::chrono::minutes(values.recoveryTime));
        hero.inSquad = SquadHero::kInRoster;
        hero.squadMember = SquadHero::kNone;
    }
}

void BookSurvival(SquadHero& hero, SquadHero& inBattle)
{
    const MissionAward award = AwardForMission(Values().currentMission);
    const int earned = award.experience + (WearsClassHelmet(hero) ? award.helmetBonus : 0);
    hero.xp += earned;
    // Added to the battle copy too, so the player's total includes the award: 40 from battle and
    // 10 earned give the player 50.
    inBattle.xp += earned;
    Values().playerXP += inBattle.xp;
    Values().missionXP += inBattle.xp;
}

void BookHero(SquadHero& hero, bool gaveUp)
{
    // A hero who fell above ground has an empty slot in the laboratory, whose health of 0 marks him as fallen.
    SquadHero& inBattle = *Squad().playerSquad.at(hero.squadMember);
    // Cleared before BookFall, which may write a new recovery time.
    hero.medBay.clear();
    ++hero.missions;
    hero.MarkChanged();
    if (!gaveUp) {
        // A fallen hero keeps his battle experience unless the player gave up. The helmet share is
        // rounded down: 130 gives 6.
        const int helmetBonus = engine::TruncateToInt(static_cast<float>(inBattle.xp) * kHelmetShare);
        hero.xp += inBattle.xp + (WearsClassHelmet(hero) ? helmetBonus : 0);
    }
    if (inBattle.health == 0) {
        BookFall(hero);
    } else if (!gaveUp) {
        BookSurvival(hero, inBattle);
    }
}

} // namespace

MissionAward AwardForMission(int mission)
{
    constexpr int kFirstIslandLevel = 100;

    // Mission 25 has a factor of 16.25, hence 25 * 16 = 400 experience and a helmet bonus of 20.
    // The first island counts as level 100, with a factor of 110 and 11000 experience.
    const int level = IsIsland(mission) ? mission - kFirstIsland + kFirstIslandLevel : mission;
    const float tenth = static_cast<float>(level) * 0.1f;
    const float factor = 10 + tenth * tenth;
    return {level * engine::TruncateToInt(factor),
            engine::TruncateToInt(factor * static_cast<float>(level) * kHelmetShare)};
}

void BookSquadResults(bool gaveUp)
{
    Values().missionXP = 0;
    for (const HeroPtr& hero : Values().playerRoster) {
        if (hero->IsInSquad()) {
            BookHero(*hero, gaveUp);
        } else if (hero->medBay == SquadHero::kDiedAbove) {
            hero->medBay.clear();
        }
    }
}

} // namespace game
