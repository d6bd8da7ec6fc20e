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
constexpr int kMostVideosADay = 10;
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
            // Whoever fails twice goes back for the experience and loot of an easier mission.
            if (options_.upgrades && score_.Tries(*mission) >= 2) {
                Attempt(EasierMission());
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

    int EasierMission() const
    {
        constexpr int kChoices = 5;
        return std::max(1, Values().missionReached - 2 - score_.Battles() % kChoices);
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
        if (std::exchange(lastDayInBase_, today) != today || hasFailed) {
            errands_.Scavenge();
        }
        if (hasFailed) {
            score_.videosByDay[today] += errands_.WatchVideos(kMostVideosADay - score_.videosByDay[today]);
            errands_.BuyItems();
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
        const bool mayRevive = options_.upgrades && score_.Tries(mission) + 1 < kMostTries;
        const BattleResult result = FightBattle(hands_, mayRevive);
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
    int lastDayInBase_ = 0;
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
