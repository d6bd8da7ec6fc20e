/*
 * Carries out the base errands that need no shop, by tapping through Hands. Each one first checks
 * the game's state and returns without a tap if there is nothing to do. Build spends resources in
 * a fixed order of preference, and ResourcesKeptBack tells other code how much the ammo bay still
 * claims.
 */
#include "playtest/campaign/Errands.h"

#include "base/BuildingPlan.h"
#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "playtest/BoardPlayer.h"
#include "playtest/campaign/Hands.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

bool CanGrow(const BuildingPlan& plan)
{
    return plan.IsUnlocked() && !plan.IsComplete();
}

int FreeBeds()
{
    // Candidates are on the roster too but take up no bed.
    const auto enlisted = std::ranges::count_if(Values().playerRoster, std::not_fn(&SquadHero::IsCandidate));
    return Values().rosterMax - static_cast<int>(enlisted);
}

} // namespace

int ResourcesKeptBack()
{
    return CanGrow(kAmmoBayPlan) ? kAmmoBayPlan.Price() : 0;
}

void Errands::PlayDailyBonus()
{
    // The first time, the offer opens by itself.
    if (!IsShown("PlayBonusButton")) {
        if (Values().dailyBonusState != ActiveState::ready || !IsShown("DailyBonusButton")) {
            return;
        }
        hands_.Tap("DailyBonusButton");
    }
    hands_.Tap("PlayBonusButton");
    hands_.AwaitScene(SceneName::DailyBonusScene);
    BoardPlayer(hands_.player).PlayToEnd();
    hands_.Tap("ActivateButton");
    hands_.AwaitScene(SceneName::BaseScene);
}

void Errands::CollectGoals()
{
    if (GameGoals::UncollectedCount() == 0) {
        return;
    }
    hands_.Tap({"ProfileButton", "GoalsTab"});
    for (const char* tab : {"RankGoals", "ProvinceGoals", "BaseGoals", "CombatGoals", "HeroGoals", "IslandGoals"}) {
        hands_.TapIfOffered(tab);
        // A tab that is not there shows nothing uncollected either, so it is passed over.
        while (IsShown(fmt::format("{}/Uncollected", tab))) {
            hands_.Tap("CollectButton");
        }
    }
    hands_.GoToBase();
}

void Errands::Recruit()
{
    if (Values().recruitsState != ActiveState::ready || FreeBeds() <= 0) {
        return;
    }
    hands_.Tap("RecruitButton");
    for (int beds = FreeBeds(); beds > 0 && Hands::IsOffered("AddButton"); --beds) {
        hands_.Tap("AddButton");
    }
    hands_.Tap("ConfirmRecruits");
}

void Errands::Build()
{
    // The others wait until their price hardly matters.
    constexpr int kMedBayMargin = 5;
    constexpr int kTentMargin = 8;

    // The ammo bay goes first and needs just its price. At a price of 40, the med bay would wait
    // for 200 resources and the tent for 320.
    Upgrade("AmmoBay", kAmmoBayPlan, 1);
    Upgrade("MedBay", kMedBayPlan, kMedBayMargin);
    Upgrade("Tent", kTentPlan, kTentMargin);
}

void Errands::Upgrade(const std::string& building, const BuildingPlan& plan, int timesThePrice)
{
    while (CanGrow(plan) && Values().resources >= timesThePrice * plan.Price()) {
        hands_.Tap({building + "Button", "PayButton", building + "Group/Window/CloseButton"});
    }
}

void Errands::Scavenge()
{
    const int province = Values().provinceReached;
    // In province 4 this asks for 34 gold.
    if (Values().gold >= kGoldKeptBack + province) {
        hands_.Tap({"ScavengeButton", fmt::format("Region{}", province), "BuyScavenge"});
        hands_.player.Until("CloseScavenge");
        // Taps through the player because Hands::Tap clears away news first, and this button
        // counts as news. It would be closed there and then searched for in vain until the Stall.
        hands_.player.Tap("CloseScavenge");
    }
}

} // namespace playtest
