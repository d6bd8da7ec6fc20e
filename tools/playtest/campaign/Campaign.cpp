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

#include <ostream>

namespace playtest {
namespace {

using namespace game;

constexpr int kMostTries = 8;
constexpr int kMostRevivesInABattle = 3;
constexpr int kMostVideosADay = 15;
constexpr int kBattlesPerScavenge = 3;
constexpr std::chrono::hours kBreakForEnergy{4};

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
        Fight(1);
        while (const std::optional<int> mission = NextMission()) {
            if (score_.Tries(*mission) >= kMostTries) {
                score_.stuckAt = *mission;
                return;
            }
            if (options_.upgrades && !IsIsland(*mission)) {
                Regroup(score_.Tries(*mission));
            }
            Attempt(*mission);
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
            const int due = std::max(LastMissionOfProvince(ProvinceOfMission(island)),
                                     kFirstIslandAfter + kMissionsPerIsland * index) +
                            kMissionsPerTry * score_.Tries(island);
            if (Values().specialMissions.at(index) == 0 && reached > std::min(due, kLastMission)) {
                return island;
            }
        }
        return reached < options_.until ? std::optional(reached) : std::nullopt;
    }

    /// Whoever keeps failing sleeps on it, and goes back for the experience and loot of easier missions.
    void Regroup(int tries)
    {
        constexpr int kReplaysPerTry = 2;
        constexpr int kMissionsToChooseFrom = 12;

        if (tries < 2) {
            return;
        }
        calendar_.TakeBreak(std::chrono::days(1));
        for (int replay = 0; replay < kReplaysPerTry * tries; ++replay) {
            Attempt(std::max(1, Values().missionReached - 1 - score_.Battles() % kMissionsToChooseFrom));
        }
    }

    void Attempt(int mission)
    {
        constexpr int kMostBreaks = 5;

        for (int breaks = 0; breaks < kMostBreaks; ++breaks) {
            if (const auto stay = TimeToRecover(); stay.count() > 0) {
                calendar_.TakeBreak(stay);
            }
            RunErrands(mission);
            hands_.GoToMission(mission);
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
        const int today = calendar_.Day();
        const bool hasFailed = score_.Tries(mission) > 0;
        errands_.Recruit();
        score_.videosByDay[today] += errands_.WatchVideos(kMostVideosADay - score_.videosByDay[today]);
        if (hasFailed) {
            errands_.BuyItems();
        }
        if (score_.Battles() % kBattlesPerScavenge == 0) {
            errands_.Scavenge();
        }
        errands_.BuyResources();
        errands_.Build();
    }

    void PrepareSquad(int mission)
    {
        hands_.Tap("EditSquadButton");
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
        hands_.Tap(IsShown("SquadCostPopUp") ? "OkButton" : "EnergyEmptyPopUp/Window/CloseButton");
        return false;
    }

    void Fight(int mission)
    {
        const DefaultGameValues& values = Values();
        const bool isReplay = mission < values.missionReached;
        const int revives = std::min(kMostRevivesInABattle, kMostTries - 1 - score_.Tries(mission));
        const BattleResult result = FightBattle(hands_, options_.upgrades && !isReplay ? revives : 0);
        score_.Add(mission, result);
        score_.days = calendar_.Day();

        SquadHero gunner = *values.FindHero(0);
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

    Hands hands_;
    Calendar calendar_{hands_};
    Errands errands_{hands_};
    Barracks barracks_{hands_};
    CampaignOptions options_;
    std::ostream& journal_;
    Score& score_;
};

} // namespace

void PlayCampaign(const RunOptions& run, const CampaignOptions& options, std::ostream& journal, Report& report)
{
    Score score;
    try {
        Player player(run);
        Campaigner(player, options, journal, score).Play();
    } catch (const Stall&) {
        ++score.stalls;
        score.WriteTo(report);
        throw;
    } catch (const Failure&) {
        score.WriteTo(report);
        throw;
    }
    score.WriteTo(report);
    if (score.stuckAt && options.upgrades) {
        throw Failure(fmt::format("mission {} is not won in {} tries", *score.stuckAt, kMostTries));
    }
}

} // namespace playtest
