/*
 * Plays the base hub and the screens around it through simulated taps and a movable clock, then
 * compares labels and game values with what the player should have. A typical test changes values
 * in the adjust callback, enters a scene, shifts the clock or restarts, and reads the outcome. The
 * object behind Values() is shared by the test and the game, so writing to it midway changes what
 * the running scene works with. Clock shifts add up within a test, and an expected number often
 * builds on the step before.
 */
#include "base/Base.h"

#include "base/BuildingGroup.h"
#include "base/DayClock.h"
#include "base/GoalPopUpScript.h"
#include "base/Player_Stencil.h"
#include "base/ScavengeLoot.h"
#include "base/Updater_DailyBonus.h"
#include "base/Updater_Recruits.h"
#include "battle/units/ShootScript.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Text.h"
#include "core/TimeStamp.h"
#include "core/effects/SizeBlinker.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "missions/CampaignTest.h"
#include "scenes/kit/Buttons.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using playtest::Player;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Lt;

class BaseTest : public CampaignTest {
protected:
    void StartInBase(int mission, const std::function<void()>& adjust = {})
    {
        player.StartIn("BaseScene", mission, adjust);
        player.Wait(1);
    }

    // The clock moves after the restart but before the hub is reached, so the hub opens with the
    // time already gone by, as if the player had been away. A negative span stands for a clock set
    // back between two runs.
    void RestartAfter(std::chrono::minutes away)
    {
        player.Restart();
        player.MoveClock(away);
        player.Until("BaseScene");
        player.Wait(1);
    }

    static std::vector<int> CandidateIDs()
    {
        std::vector<int> ids;
        for (const HeroPtr& hero : Values().playerRoster) {
            if (hero->IsCandidate()) {
                ids.push_back(hero->rosterID);
            }
        }
        return ids;
    }

    // The same button name is tapped again and again, and each tap picks a further candidate: six
    // of them take the counter from 5 to 11 in the limit test. The recruit panel must be open.
    void PickRecruits(int count)
    {
        for (int row = 0; row < count; ++row) {
            player.Tap("AddButton");
        }
    }

    // For places where a goal may or may not have been reached on the way. The half second gives a
    // pop-up time to appear; a check made too early would leave it covering the next button.
    // Finding none is no failure.
    void DismissGoal()
    {
        player.Wait(0.5f);
        if (player.CanTap("CloseGoalPopUp")) {
            player.Tap("CloseGoalPopUp");
        }
    }
};

TEST_F(BaseTest, EnergyRefillsOnTheWallClockAndIsNeverTakenAway)
{
    StartInBase(3, [] { Values().energy = 5; });
    // Energy grows by 0.1 a minute, so 35 minutes turn 5 into 8.5. The label shows whole points,
    // hence 8.
    player.MoveClock(35min);
    player.Wait(0.1f);
    EXPECT_NEAR(Values().energy, 8.5, 0.05);
    EXPECT_EQ(Text("EnergyButton/Value"), fmt::format("8/{}", Values().energyMax));

    // Twenty minutes away add 2 and make 10.5. An hour backwards must leave that alone, and ten
    // hours, worth 60 points, must stop at energyMax.
    RestartAfter(20min);
    EXPECT_NEAR(Values().energy, 10.5, 0.1);
    RestartAfter(-60min);
    EXPECT_NEAR(Values().energy, 10.5, 0.1);
    RestartAfter(10h);
    EXPECT_EQ(Values().energy, Values().energyMax);
}

TEST_F(BaseTest, AHeroLeavesTheMedBayWhileTheEditorShowsHim)
{
    StartInBase(3, [] {
        Bench(0);
        Hero(0).medBay = ToStamp(Now() + 5min);
    });
    Tap({"SquadButton", "MedBayButton"});
    player.Wait(0.5f);
    EXPECT_THAT(Text("TimeLeft"), testing::StartsWith("00:04:5"));
    player.MoveClock(5min);
    player.Wait(0.5f);
    // An empty stamp means that no recovery is running. The editor stays open throughout, so the
    // Train button below must appear without the panel being reopened.
    EXPECT_EQ(Hero(0).medBay, "");
    DismissGoal();
    player.Tap("TrainButton");
}

TEST_F(BaseTest, ANewDayBringsRecruitsAndTheBonusAndAMissedDayEndsTheRun)
{
    StartInBase(1);
    Tap({"RecruitButton", "AddButton", "ConfirmRecruits", "RecruitButton"});
    EXPECT_THAT(Text("RecruitPopUp/Body"), testing::HasSubstr("6 / 10"));
    EXPECT_THAT(Text("RecruitTime"), testing::MatchesRegex("..:..:.."));
    player.Tap("OkButton");

    Values().bonusActive = {1, 0, 0};
    // The bonus lasts 30 minutes from this stamp: after 20 a little under ten are left, and ten
    // more clear the flags.
    Values().dailyBonusLastUpdate = NowStamp();
    RestartAfter(20min);
    EXPECT_THAT(Text("BonusTime"), testing::StartsWith("00:09:"));
    player.MoveClock(10min);
    player.Wait(0.1f);
    EXPECT_THAT(Values().bonusActive, Each(0));
    EXPECT_FALSE(player.CanTap("DailyBonusButton"));

    player.MoveClock(24h);
    player.Wait(0.1f);
    EXPECT_EQ(Values().consecutiveDays, 2);
    EXPECT_EQ(Text("RecruitTime"), LineText(Line::RecruitsReady));
    Tap({"DailyBonusButton", "PlayBonusButton"});
    player.Until("DailyBonusScene");

    // One day later the run goes on from 2 to 3; 48 hours skip a day and start it over at 1.
    RestartAfter(24h);
    EXPECT_EQ(Values().consecutiveDays, 3);
    RestartAfter(48h);
    EXPECT_EQ(Values().consecutiveDays, 1);
}

TEST_F(BaseTest, AClockSetBackYearsTakesNothingAwayAndTheGameGoesOn)
{
    StartInBase(3, [] {
        Values().energy = 20;
        Values().invNotice = 0;
        Values().recruitLastUpdate = Values().dailyBonusLastUpdate = NowStamp();
        Bench(1);
        Hero(1).medBay = ToStamp(Now() + 5min);
        Hero(1).MarkChanged();
    });
    const int gold = Values().gold;

    // While it runs, and then between two starts, to before 1970.
    player.MoveClock(-std::chrono::days(3000));
    player.Wait(1);
    // With the 3,000 days before, the clock has now gone back about 90 years, so the stamps set at
    // the start lie far in the future.
    RestartAfter(-std::chrono::days(30'000));
    EXPECT_NEAR(Values().energy, 20, 0.1);
    EXPECT_EQ(Values().gold, gold);
    EXPECT_THAT(Text("RecruitTime"), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));

    Tap({"MapButton", "Mission3"});
    player.Until("RosterScene");
    // A stay stamped to end decades ahead must be cut to at most one full recovery time from the
    // new present, or the hero would be out of play until then.
    EXPECT_LE(FromStamp(Hero(1).medBay), Now() + std::chrono::minutes(Values().recoveryTime));
    StartBattle();
    FightToResult();

    RestartAfter(0min);
    const float spent = Values().energy;
    player.MoveClock(30min);
    player.Wait(0.1f);
    EXPECT_NEAR(Values().energy, spent + 3, 0.1);
}

TEST_F(BaseTest, AfterAClockThatWasAheadIsPutRightTheDayComesAtMidnightAndASetBackPaysNothing)
{
    constexpr auto kYearsAhead = std::chrono::days(8 * 365);
    StartInBase(3, [&] {
        // Stamps such as a clock eight years fast would leave behind. If the hub waited for them
        // to pass, no new day would come for 2,920 days.
        const std::string ahead = ToStamp(Now() + kYearsAhead);
        Values().recruitLastUpdate = Values().dailyBonusLastUpdate = Values().playedLastFromDB = ahead;
    });
    const int days = Values().consecutiveDays;
    EXPECT_NE(Text("RecruitTime"), LineText(Line::RecruitsReady));
    // Rounding up to a whole minute and adding one lands between one and two minutes past
    // midnight: with 312 min 20 s to go, the clock moves 314 min, to 00:01:40.
    player.MoveClock(std::chrono::ceil<std::chrono::minutes>(TimeToMidnight()) + 1min);
    player.Wait(0.1f);
    EXPECT_EQ(Values().consecutiveDays, days + 1);
    EXPECT_EQ(Text("RecruitTime"), LineText(Line::RecruitsReady));
    EXPECT_TRUE(player.CanTap("DailyBonusButton"));

    // Back to the day before, while it runs and between two starts: that day is not paid again.
    player.MoveClock(-24h);
    player.Wait(0.1f);
    // The clock now reads about 23:01, two dates before the day just paid. The half hour that
    // follows stays within that date, so the count must not move.
    RestartAfter(-1h);
    player.MoveClock(30min);
    player.Wait(0.1f);
    EXPECT_EQ(Values().consecutiveDays, days + 1);
    // Crossing midnight counts again, although the date reached is earlier than the one already
    // paid: days are measured from the clock as it was set back.
    player.MoveClock(std::chrono::ceil<std::chrono::minutes>(TimeToMidnight()) + 1min);
    player.Wait(0.1f);
    EXPECT_EQ(Values().consecutiveDays, days + 2);
}

TEST_F(BaseTest, RunningBonusesWaiveEnergySquadLimitAndRecovery)
{
    player.StartIn("RosterScene", 1, [] {
        StandAt(60);
        Values().energy = 0;
        Values().invNotice = 0;
        Values().bonusActive = {1, 1, 1};
        Values().dailyBonusLastUpdate = NowStamp();
    });
    player.Wait(1);
    Values().squadCostMax = 1;
    StartBattle();
    FightToResult();
    // What follows is about a lost battle, so a win ends the test here.
    ASSERT_FALSE(Values().missionSuccess);
    player.Tap("ContinueButton");
    player.Until("MapScene");
    EXPECT_GE(Values().energy, 0);
    EXPECT_EQ(Hero(0).medBay, "");
    EXPECT_TRUE(Hero(0).IsInSquad());
}

TEST_F(BaseTest, TheOptionsGiveTheBaseBackHoweverTheyClose)
{
    StartInBase(3);
    player.Tap("OptionsButton");
    Base& base = *Values().baseScript;
    // Selecting another of the base's buttons while the options are open is a second way out of
    // them. Time must run at the game's speed again, just as after the close button.
    base.ButtonSelected(base.tentGroupScript->Object());
    EXPECT_EQ(engine::TimeScale(), Values().gameSpeed);
    EXPECT_TRUE(base.playerStencilScript->Object().IsActive());
    Tap({"TentGroup/Window/CloseButton", "OptionsButton", "CloseOptions", "SuppliesButton", "CloseShop"});
    player.Until([this] { return player.CanTap("ScavengeButton") && player.CanTap("RecruitButton"); },
                 "the hub's buttons");
}

TEST_F(BaseTest, AnUnreadGreetingComesBackAndLaterGoalsHaveTheirOwnTitle)
{
    const auto title = [] { return Values().baseScript->goalPopUp->Get<GoalPopUpScript>().goalTitle->Text(); };
    StartInBase(2, [] {
        Values().eventPopUps.front() = 0;
        Values().SetPlayerPreferences();
    });
    RestartAfter(1min);
    EXPECT_EQ(title(), LineText(Line::GreetingTitle));
    player.Tap("CloseGoalPopUp");
    // Closing the greeting leads to a scavenge without any tap asking for it. The one bought by
    // hand afterwards ends in an ordinary goal pop-up, which must not keep the greeting's title.
    player.Until("CloseScavenge");
    Tap({"CloseScavenge", "ScavengeButton", "Region1", "BuyScavenge"});
    player.Until("CloseScavenge");
    player.Tap("CloseScavenge");
    player.Until("CloseGoalPopUp");
    EXPECT_EQ(title(), LineText(Line::GoalReachedTitle));
}

TEST_F(BaseTest, AGoalPopUpElsewhereLeavesTheRewardForTheGreeting)
{
    player.StartIn("MapScene", 2, [] {
        Values().eventPopUps.front() = 0;
        // Enough kills to bring up a goal pop-up on the map. Closing it must not mark the greeting
        // as read, or the base would no longer show it.
        Values().enemyKills = 1000;
    });
    player.Tap("CloseGoalPopUp");
    EXPECT_FALSE(playtest::IsShown("CloseGoalPopUp"));
    EXPECT_EQ(Values().eventPopUps.front(), 0);
}

TEST_F(BaseTest, ACrateTakesNothingFromAStockAboveTheLimit)
{
    StartInBase(3);
    // With the stock 400 over the limit, the crate may add nothing, but it must not cut the stock
    // down to resourcesMax either.
    const int bought = Values().resources = Values().resourcesMax + 400;
    Tap({"ScavengeButton", "Region1", "BuyScavenge"});
    player.Until("CloseScavenge");
    EXPECT_EQ(Values().resources, bought);
}

TEST_F(BaseTest, TheStandAloneCountdownsEndTheBonusAndAnnounceRecruitsOnce)
{
    // A scene without the game-day clock.
    player.StartIn("ProfileScene", 3, [] {
        Values().consecutiveDays = 1;
        Values().bonusActive = {1, 0, 1};
        Values().dailyBonusLastUpdate = Values().recruitLastUpdate = NowStamp();
    });
    engine::SceneObject& bonus = Player::Shown("Defeats/Value");
    engine::SceneObject& recruits = Player::Shown("Kills/Value");
    bonus.Add<Updater_DailyBonus>().dailyBonusText = bonus.Get<engine::Label>();
    auto& countdown = recruits.Add<Updater_Recruits>();
    countdown.recruitText = recruits.Get<engine::Label>();
    countdown.sizeBlinker = recruits.AddDisabled<SizeBlinker>();

    player.MoveClock(20min);
    player.Wait(0.2f);
    EXPECT_THAT(Text("Defeats/Value"), testing::StartsWith("00:09:"));
    player.MoveClock(10min);
    player.Wait(0.2f);
    EXPECT_THAT(Values().bonusActive, Each(0));
    EXPECT_FALSE(bonus.IsSwitchedOn());

    player.MoveClock(24h);
    player.Wait(0.2f);
    EXPECT_EQ(Text("Kills/Value"), LineText(Line::RecruitsReady));
    EXPECT_EQ(Values().consecutiveDays, 2);
}

TEST_F(BaseTest, RecruitsJoinUpToTheLimitAndTheRestAreReplacedNextDay)
{
    StartInBase(100, [] { Values().buildingUpgraded.at(kTents) = 1; });
    player.Tap("RecruitButton");
    // Five heroes already count towards the limit of 10, so six picks make 11.
    PickRecruits(6);
    // Beyond the limit the button may still be pressed, and is refused.
    const auto face = [] { return Player::Shown("ConfirmRecruits").Get<engine::Image>().GetSprite(); };
    EXPECT_EQ(Text("RosterCount/Count"), "11/10");
    EXPECT_EQ(face(), kit::ButtonSprite(kit::Tone::Grey));
    Tap({"ConfirmRecruits", "OkButton"});
    EXPECT_THAT(CandidateIDs(), testing::ElementsAre(5, 6, 7, 8, 9, 10));
    // Drops ID 5 from the picks, which leaves 5 + 5 = 10. IDs 6 to 10 then join, and 5 stays
    // behind as a candidate.
    player.Tap("RemoveButton");
    EXPECT_EQ(face(), kit::ButtonSprite(kit::Tone::Go));
    player.Tap("ConfirmRecruits");

    RestartAfter(1min);
    player.Tap("RecruitButton");
    EXPECT_THAT(CandidateIDs(), testing::ElementsAre(5));
    RestartAfter(24h);
    player.Tap("RecruitButton");
    // This further restart shows that the six new candidates were stored when they came; 5 has
    // been replaced, and the roster still counts ten.
    RestartAfter(1min);
    EXPECT_THAT(CandidateIDs(), testing::ElementsAre(11, 12, 13, 14, 15, 16));
    EXPECT_EQ(Values().baseScript->totalRosterCount, 10);
}

TEST_F(BaseTest, EachBuildingIsUpgradedForExactlyItsPrice)
{
    // One upgrade to buy: level is the building's level beforehand, and bay is the one holding the
    // next step. At ten levels to a bay, 1 falls in Bay1, 10 in Bay2 and 29 in Bay3.
    struct Case {
        std::string name;
        int index;
        int level;
        std::string bay;
        int price;
    };
    for (const Case& step : {Case{"Tent", kTents, 1, "Bay1", 1100}, Case{"MedBay", kMedBay, 10, "Bay2", 4000},
                             Case{"AmmoBay", kAmmoBay, 29, "Bay3", 45240}}) {
        SCOPED_TRACE(step.name);
        StartInBase(3, [&step] {
            Values().playerXP = 100'000'000;
            Values().buildingUpgraded.at(step.index) = step.level;
            // One short, such as 1099 against 1100 for the tent: the first press must open the
            // resources pop-up and leave the level alone. Adding the missing one lets the same
            // button go through, with exactly 0 left.
            Values().resources = step.price - 1;
        });
        const std::string pay = step.bay + "/PayButton";
        Tap({step.name + "Button", pay, "ResourcesPopUp/Window/CloseButton"});
        EXPECT_EQ(Values().buildingUpgraded.at(step.index), step.level);

        const std::string effect = Text("Effect/Stat/Value");
        ++Values().resources;
        player.Tap(pay);
        DismissGoal();
        EXPECT_NE(Text("Effect/Stat/Value"), effect);
        RestartAfter(1min);
        EXPECT_EQ(Values().buildingUpgraded.at(step.index), step.level + 1);
        EXPECT_EQ(Values().resources, 0);
    }
    // The last case took the ammo bay from 29 to 30, the end of Bay3, so there is nothing more to
    // buy.
    player.Tap("AmmoBayButton");
    EXPECT_EQ(Text("Window/Advice"), LineText(Line::BuildingAtMax));
    EXPECT_TRUE(Values().baseScript->ammoBays.at(1)->IsActive());
}

TEST_F(BaseTest, ABuildingWaitsForThePlayersLevel)
{
    StartInBase(1, [] { Values().resources = 4000; });
    player.Tap("TentButton");
    EXPECT_EQ(Text("Locked/Level"), "LVL 10");
    EXPECT_FALSE(player.CanTap("PayButton"));
}

TEST_F(BaseTest, ABayThatOpensLaterSaysWhenAndOpensOnceTheOneBeforeIsFull)
{
    StartInBase(3, [] {
        Values().playerXP = 100'000'000;
        Values().buildingUpgraded.at(kMedBay) = 9;
        Values().resources = 100'000;
    });
    player.Tap("MedBayButton");
    EXPECT_EQ(Text("Bay2/PayButton/Locked/Level"), "LVL 20");
    EXPECT_EQ(Text("Bay3/PayButton/Locked/Level"), "LVL 40");
    // Bay3 opens at building level 20, which is 11 away from level 9.
    EXPECT_EQ(Text("Bay3/Missing"), LineText(Line::LevelsNeeded, "11 " + LineText(Line::LevelsUnit)));
    EXPECT_TRUE(playtest::IsShown("Bay2/Lock"));
    EXPECT_FALSE(player.CanTap("Bay2/PayButton"));

    // The tenth level fills Bay1 and opens Bay2, which starts at its own level 0. The experience
    // given above already covers the player level Bay2 asks for, so that lock goes too.
    player.Tap("Bay1/PayButton");
    DismissGoal();
    EXPECT_FALSE(playtest::IsShown("Bay2/Lock"));
    EXPECT_FALSE(playtest::IsShown("Bay2/PayButton/Locked"));
    EXPECT_EQ(Text("Bay2/Level"), "L0");
    EXPECT_TRUE(player.CanTap("Bay2/PayButton"));
}

TEST_F(BaseTest, AScavengeIsPricedPaidAndHandedOut)
{
    StartInBase(30, [] {
        Values().gold = 3;
        Values().resources = 0;
    });
    ASSERT_EQ(Values().provinceReached, 3);
    // Ends on Region2 after a visit to Region3, so amounts and price must follow the last tap and
    // not the highest region.
    Tap({"ScavengeButton", "Region1", "Region2", "Region3", "Region2"});
    EXPECT_FALSE(player.CanTap("Region4"));
    EXPECT_EQ(Text("Resources/Amount"), "x200-3000");
    EXPECT_EQ(Text("BuyScavenge/Cost/Price"), "4");
    Tap({"BuyScavenge", "GoldPopUp/Window/CloseButton"});

    const std::vector<int> weaponsBefore = Values().weaponsQty;
    Values().gold = 4;
    player.Tap("BuyScavenge");
    player.Until("CloseScavenge");
    Tap({"CloseScavenge", "CloseGoalPopUp"});
    EXPECT_EQ(Values().scavengeWeapon.size(), 2);
    // The payment and the loot are read after a restart, so they must have been stored and not
    // merely shown.
    RestartAfter(1min);
    EXPECT_EQ(Values().gold, 0);
    EXPECT_THAT(Values().resources, AllOf(Ge(200), Lt(3000)));
    EXPECT_NE(Values().weaponsQty, weaponsBefore);
}

TEST_F(BaseTest, ScavengedWeaponsFitTheRegionsAndLateDuplicatesBringItems)
{
    StartInBase(3);
    DefaultGameValues& values = Values();
    const auto items = [&values] { return values.scavengeEquipItem.size() + values.scavengePackItem.size(); };

    std::ranges::fill(values.weaponsQty, kNotOwned);
    CheckScavengeLoot(40, 6, 7);
    EXPECT_EQ(std::set(values.scavengeWeapon.begin(), values.scavengeWeapon.end()).size(), 2) << "the weakest of each";
    EXPECT_EQ(items(), 0);

    std::ranges::fill(values.weaponsQty, kOwned);
    CheckScavengeLoot(40, 2, 5);
    // Compares neighbours: the same weapon may not come twice in a row, but it may return later.
    EXPECT_EQ(std::ranges::adjacent_find(values.scavengeWeapon), values.scavengeWeapon.end());
    for (const int id : values.scavengeWeapon) {
        EXPECT_THAT(Squad().Weapon(id).rarity, AllOf(Ge(2), Lt(6)));
    }
    EXPECT_EQ(items(), 0);
    CheckScavengeLoot(40, 6, 10);
    EXPECT_EQ(items(), 40);
}

TEST_F(BaseTest, TheShopReturnsToThePanelThatLedThere)
{
    StartInBase(3);
    // The shop is entered from a pop-up over the med bay, so closing it must lead back there and
    // not to the bare hub.
    Tap({"MedBayButton", "ResourcesButton", "ResourcesPopUp/Window/Buttons/ShopButton", "CloseShop"});
    EXPECT_TRUE(playtest::IsShown("MedBayGroup"));
    Tap({"MedBayGroup/Window/CloseButton", "InventoryButton", "CloseInventory", "ScavengeButton"});
    player.Until("BuyScavenge");
}

} // namespace
} // namespace game
