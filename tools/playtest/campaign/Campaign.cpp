/*
 * Plays the campaign as a loop of choosing a mission, preparing for it and fighting it, then
 * judges how it went. Campaigner asks NextMission after each round, so a lost mission comes up
 * again until it is won or its tries are used up. Attempt leads from the base through errands,
 * briefing and squad set-up into Fight, which enters the outcome in the shared Score. Later
 * choices rest on that Score: what counts as hard, how many revives are allowed and when an island
 * is due. PlayCampaign reports it even if the run breaks off.
 */
#include "playtest/campaign/Campaign.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "playtest/campaign/Barracks.h"
#include "playtest/campaign/Battle.h"
#include "playtest/campaign/Calendar.h"
#include "playtest/campaign/Errands.h"
#include "playtest/campaign/Hands.h"
#include "playtest/campaign/Newcomer.h"
#include "playtest/campaign/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace playtest {
namespace {

using namespace game;

constexpr int kMostTries = 8;
/// A defeat smarts like so many revives.
constexpr int kTriesOfADefeat = 2;
constexpr int kMostVideosADay = 15;
constexpr int kBattlesPerScavenge = 3;
constexpr std::chrono::hours kBreakForEnergy{4};

bool IsFinale(int mission)
{
    return mission == LastMissionOfProvince(ProvinceOfMission(mission));
}

/// The last mission is so long that a revive is always better than a new start.
int MostRevives(int mission)
{
    constexpr int kUsualRevives = 3;
    // For the last mission that makes 7 revives, which with the battle itself fill all 8 tries at
    // one go.
    return mission == kLastMission ? kMostTries - 1 : kUsualRevives;
}

/// For the items and the revives of a hard mission.
int GoldToBring(int mission)
{
    constexpr int kForItems = 21;
    constexpr int kForLastRevives = 100;
    // Usually 21 + 30 = 51. Errands::Buy leaves 30 untouched, so 21 of it can go on items and the
    // rest is there for revives.
    return kForItems + (mission == kLastMission ? kForLastRevives : kGoldKeptBack);
}

/// The player's plan: which mission is next, and what he does before it.
class Campaigner {
public:
    Campaigner(Player& player, const CampaignOptions& options, std::ostream& journal, Score& score)
        : hands_(player), options_(options), journal_(journal), score_(score)
    {
    }

    void Play()
    {
        PlayTutorial();
        // The tutorial leads straight into the first battle, so there is no briefing or squad
        // set-up to go through as in Attempt.
        Fight(1);
        while (const std::optional<int> mission = NextMission()) {
            if (score_.Tries(*mission) >= kMostTries) {
                score_.stuckAt = mission;
                return;
            }
            if (options_.upgrades && !IsIsland(*mission)) {
                SaveUpFor(*mission);
            }
            Attempt(*mission);
            if (options_.upgrades && NextMission()) {
                // One try taken plus kTriesOfADefeat makes 3, the least that Regroup acts on. A
                // mission with a defeat on record therefore brings on replays after a single try.
                Regroup(score_.TriesTaken(*mission) + (score_.Tries(*mission) > 0 ? kTriesOfADefeat : 0));
            }
        }
    }

private:
    void PlayTutorial()
    {
        constexpr int kMostSteps = 25;

        hands_.player.Until("ConfirmLanguage");
        hands_.Tap("ConfirmLanguage");
        hands_.player.Wait(1);
        for (int step = 0; !InScene(SceneName::MissionScene); ++step) {
            // Bounds the wait for the battle, since a hand that leads nowhere would otherwise keep
            // the loop going for good.
            if (step == kMostSteps) {
                throw Stall("the tutorial does not end");
            }
            FollowTutorialHand(hands_.player);
        }
    }

    /// An island waits until its province is won, and a few missions more for each try that failed.
    std::optional<int> NextMission() const
    {
        constexpr int kMissionsPerTry = 8;
        constexpr int kMissionsPerIsland = 10;
        constexpr int kFirstIslandAfter = 35;

        const int reached = Values().missionReached;
        for (int index = 0; index < kIslandCount && options_.upgrades; ++index) {
            const int island = kFirstIsland + index;
            // The second island, if its province ends by mission 45, is due at 35 + 10 = 45 and
            // open from 46 on. One failed try moves that to 45 + 8 = 53, so it returns at 54.
            const int due = std::max(LastMissionOfProvince(ProvinceOfMission(island)),
                                     kFirstIslandAfter + kMissionsPerIsland * index) +
                            kMissionsPerTry * score_.Tries(island);
            // The cap at kLastMission matters for late islands and those with many failed tries:
            // once the last mission is won, each island still open is due, however far its own sum
            // lies beyond.
            if (Values().specialMissions.at(index) == 0 && reached > std::min(due, kLastMission)) {
                return island;
            }
        }
        return reached < options_.until ? std::optional(reached) : std::nullopt;
    }

    /// Whoever has had a hard time goes back to the latest missions that drop armour, the more often the harder it was.
    void Regroup(int tries)
    {
        constexpr int kTriesOfAHardTime = 3;
        constexpr int kReplaysPerTry = 2;
        constexpr int kMissionsToChooseFrom = 3;

        if (tries < kTriesOfAHardTime || armourMissions_.empty()) {
            return;
        }
        const auto choice = std::min<std::ptrdiff_t>(kMissionsToChooseFrom, std::ssize(armourMissions_));
        for (int replay = 0; replay < kReplaysPerTry * tries; ++replay) {
            // Counts back from the highest mission number in the set and starts over after
            // `choice` of them. Three tries give 6 replays, so with three or more missions known
            // the latest three are each played twice.
            Attempt(*std::next(armourMissions_.rbegin(), replay % choice));
        }
    }

    /// Nobody goes into a hard mission with empty pockets: tomorrow there are new videos.
    void SaveUpFor(int mission)
    {
        constexpr int kMostNights = 5;

        const int nights = mission == kLastMission ? kMostNights : 1;
        // The gold is checked anew each night, so saving stops as soon as there is enough. When
        // the nights are used up the mission is tried with whatever there is.
        for (int night = 0; night < nights && IsHard(mission) && Values().gold < GoldToBring(mission); ++night) {
            hands_.GoToBase();
            WatchVideos(GoldToBring(mission));
            if (Values().gold < GoldToBring(mission)) {
                // A whole day always runs past bedtime, so this ends on the next morning. Day()
                // has then moved on, and WatchVideos counts against a new day's limit.
                calendar_.TakeBreak(std::chrono::days(1));
            }
        }
    }

    void Attempt(int mission)
    {
        constexpr int kMostBreaks = 5;

        // Each pass begins again at the base, because the break after a refused start may change
        // what the errands can do and who is fit to go.
        for (int breaks = 0; breaks < kMostBreaks; ++breaks) {
            if (const auto stay = TimeToRecover(); stay.count() > 0) {
                calendar_.TakeBreak(stay);
            }
            RunErrands(mission);
            hands_.GoToMission(mission);
            // Has to come before PrepareSquad, which leaves the briefing.
            NoteLoot(mission);
            PrepareSquad(mission);
            if (MoveOut()) {
                Fight(mission);
                return;
            }
            calendar_.TakeBreak(kBreakForEnergy);
        }
        throw Stall(fmt::format("the squad is never let into mission {}", mission));
    }

    void RunErrands(int mission)
    {
        hands_.GoToBase();
        errands_.PlayDailyBonus();
        errands_.CollectGoals();
        if (!options_.upgrades) {
            return;
        }
        errands_.Recruit();
        // A hard mission puts the gold into items, any other into resources. Videos come first in
        // both cases because they bring in the gold, and Build comes last so that it can use the
        // resources just gained.
        if (IsHard(mission)) {
            WatchVideos(GoldToBring(mission));
            errands_.BuyItems();
        } else {
            WatchVideos(kGoldKeptBack);
            if (score_.Battles() % kBattlesPerScavenge == 0) {
                errands_.Scavenge();
            }
            errands_.BuyResources();
        }
        errands_.Build();
    }

    void WatchVideos(int goldWanted)
    {
        int& watched = score_.videosByDay[calendar_.Day()];
        // The limit holds for the day and not for the visit: after 10 videos in the morning, 5 are
        // left for later calls.
        watched += errands_.WatchVideos(kMostVideosADay - watched, goldWanted);
    }

    /// The last mission of the province, or one that has been lost before.
    bool IsHard(int mission) const { return IsFinale(mission) || score_.Tries(mission) > 0; }

    /// From the briefing. A province's last mission is too long a way to go for its armour.
    void NoteLoot(int mission)
    {
        if (IsShown("Armour") && !IsFinale(mission)) {
            armourMissions_.insert(mission);
        }
    }

    void PrepareSquad(int mission)
    {
        hands_.Tap("EditSquadButton");
        // Muster also runs without upgrades, since those who are back from the med bay would
        // otherwise be missing from their slots.
        barracks_.Muster();
        if (options_.upgrades) {
            barracks_.Advance();
            barracks_.Equip(IsIsland(mission));
            barracks_.LoadItems();
        }
    }

    /// False when the energy is lacking, or the bonus that lifted the cost limit has just run out.
    bool MoveOut()
    {
        hands_.Tap("StartButton");
        hands_.TapIfOffered("GoOnButton");
        if (Values().enteringMission) {
            return true;
        }
        // Whichever pop-up refused the start is closed, so that Attempt can find its way back to
        // the base.
        hands_.Tap(IsShown("SquadCostPopUp") ? "OkButton" : "EnergyEmptyPopUp/Window/CloseButton");
        return false;
    }

    void Fight(int mission)
    {
        const DefaultGameValues& values = Values();
        // Must be read before the battle: `values` refers to the live game state, and a win can
        // raise missionReached past this mission.
        const bool isReplay = mission < values.missionReached;
        // Counts the battle as one try and each revive as another: with 5 tries behind it, a
        // mission gets min(3, 8 - 1 - 5) = 2 revives.
        const int revives = std::min(MostRevives(mission), kMostTries - 1 - score_.Tries(mission));
        const BattleResult result = FightBattle(hands_, options_.upgrades && !isReplay ? revives : 0);
        score_.Add(mission, result);
        score_.days = calendar_.Day();
        score_.missionReached = values.missionReached;
        // A zero in specialMissions stands for an island not yet won.
        score_.islands = kIslandCount - static_cast<int>(std::ranges::count(values.specialMissions, 0));
        WriteJournal(mission, result);
    }

    void WriteJournal(int mission, const BattleResult& result)
    {
        const DefaultGameValues& values = Values();
        SquadHero gunner = *values.FindHero(0);
        // std::endl flushes each line, so the journal of a run that stalls later is complete up to
        // its last battle.
        journal_ << Report{{"mission", mission},
                           {"won", result.won},
                           {"revives", result.revives},
                           {"items", result.items},
                           {"moves", result.moves},
                           {"day", score_.days},
                           {"level", values.playerLevel},
                           {"gold", values.gold},
                           {"resources", values.resources},
                           {"cost", values.squadCost},
                           {"costLimit", values.squadCostMax},
                           {"gunnerRank", gunner.rank},
                           {"gunnerDamage", engine::RoundToInt(Squad().GetAttackDmg(gunner))},
                           {"gunnerDexterity", Squad().GetDexterity(gunner)}}
                 << std::endl;
    }

    // Declared ahead of the calendar, the errands and the barracks, which keep references to it:
    // members are built in this order and destroyed in reverse.
    Hands hands_;
    Calendar calendar_{hands_};
    Errands errands_{hands_};
    Barracks barracks_{hands_};
    CampaignOptions options_;
    std::ostream& journal_;
    Score& score_;
    std::set<int> armourMissions_;
};

/// A squad that is looked after gets through; one that is not meets its match early.
void JudgeBalance(const Score& score, const CampaignOptions& options)
{
    constexpr int kUpgradesNeededBefore = 60;

    if (options.upgrades && score.stuckAt) {
        throw Failure(fmt::format("mission {} is not won in {} tries", *score.stuckAt, kMostTries));
    }
    // A run that never got stuck counts as having reached options.until. Stopping at 40 by plan
    // passes, and so does being stuck at 45, but playing on to 70 fails.
    if (!options.upgrades && score.stuckAt.value_or(options.until) >= kUpgradesNeededBefore) {
        throw Failure(fmt::format("the first squad gets to mission {} without upgrades", kUpgradesNeededBefore));
    }
    if (options.upgrades && options.until > kLastMission) {
        score.CheckPace();
    }
}

} // namespace

void PlayCampaign(Player& player, const CampaignOptions& options, std::ostream& journal, Report& report)
{
    // Lives outside the Campaigner, so its figures outlast an exception from Play and can still be
    // reported.
    Score score;
    try {
        Campaigner(player, options, journal, score).Play();
    } catch (const Stall&) {
        ++score.stalls;
        score.WriteTo(report);
        throw;
    } catch (const Failure&) {
        score.WriteTo(report);
        throw;
    }
    // Written before the verdict, so a run that fails on balance has its full report too.
    score.WriteTo(report);
    JudgeBalance(score, options);
}

} // namespace playtest
