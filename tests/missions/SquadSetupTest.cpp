/*
 * Drives the screen on which a squad is put together and sent into battle. One group of tests taps
 * the start button and expects a refusal, for cost, energy, weapons, an empty squad or idle
 * equipment. Others check the first picture, the exchange of heroes, the sorted list and the med
 * bay. The callbacks given to StartIn prepare roster and values before the screen is used, and the
 * results are read from the game values and from the scene itself.
 */
#include "missions/SquadSetup.h"

#include "core/SceneFader.h"
#include "core/Text.h"
#include "core/TimeStamp.h"
#include "missions/CampaignTest.h"
#include "missions/RosterPanel.h"
#include "missions/SquadRoster.h"

#include <set>

namespace game {
namespace {

using namespace std::chrono_literals;
using playtest::IsShown;
using testing::ElementsAre;

class SquadSetupTest : public CampaignTest {
protected:
    // Reads the rows in the order in which they hang below the list, so the result shows the
    // sorting as it is displayed.
    static std::vector<int> ListedHeroes()
    {
        std::vector<int> ids;
        for (const RosterPanel* row : playtest::Player::Shown("HeroList").FindAllInChildren<RosterPanel>()) {
            ids.push_back(row->rosterHero->rosterID);
        }
        return ids;
    }

    // Taps start and expects the named object in view, no mission entered and no energy spent.
    void ExpectRefusal(std::string_view popUp)
    {
        const float energy = Values().energy;
        player.Tap("StartButton");
        player.Wait(0.3f);
        EXPECT_TRUE(IsShown(popUp));
        EXPECT_FALSE(Values().enteringMission);
        // Energy may grow during the wait, so only a loss counts as a fault.
        EXPECT_GE(Values().energy, energy);
    }
};

TEST_F(SquadSetupTest, ASquadOverTheCostLimitIsRefusedEveryTime)
{
    player.StartIn("RosterScene", 60, [] { Values().buildingUpgraded.at(kAmmoBay) = 1; });
    ExpectRefusal("SquadCostPopUp");
    SquadSetup::Instance->ClosePopUp(*SquadSetup::Instance->squadCostPopUp);
    // Closing the pop-up must not count as consent, so the second tap has to be refused like the
    // first.
    ExpectRefusal("SquadCostPopUp");
}

// Both are seen as the scene's first picture shows them.
TEST_F(SquadSetupTest, AFigureStandsInItsSlotFromTheFirstPicture)
{
    constexpr float kWithinPixels = 1;

    player.StartIn("RosterScene");
    ASSERT_TRUE(IsShown("Slot0/Window/Feet/Stand/Figure"));
    // Measured straight after the start. A wait or a step before this would hide a figure that
    // reaches its place late.
    const engine::Vec2 spot = playtest::Player::PixelOf(playtest::Player::Shown("Slot0/Window/Feet"));
    const engine::Vec2 feet = playtest::Player::PixelOf(playtest::Player::Shown("Slot0/Window/Feet/Stand").Position());
    EXPECT_LT(glm::distance(spot, feet), kWithinPixels);
}

TEST_F(SquadSetupTest, TheBriefingsEnemiesFitTheirWellFromTheFirstPicture)
{
    constexpr int kEnemiesOfTheMission = 10;
    constexpr int kColumns = 5;

    player.StartIn("RosterScene", 231);
    std::set<int> columns;
    int shown = 0;
    const engine::Vec2 window = engine::Service<engine::Screen>().WindowSize();
    for (const engine::SceneObject* enemy : playtest::Player::Shown("Briefing/Enemies/Icons").Children()) {
        // Inactive icons hang below the same parent and do not belong to this mission.
        if (enemy->IsActive()) {
            const engine::Vec2 pixel = playtest::Player::PixelOf(*enemy);
            EXPECT_TRUE(pixel.x > 0 && pixel.x < window.x && pixel.y > 0 && pixel.y < window.y) << enemy->Name();
            // Icons of one column can differ by fractions of a pixel; whole pixels let them count
            // as one. Ten icons in five columns then mean two rows.
            columns.insert(engine::RoundToInt(pixel.x));
            ++shown;
        }
    }
    EXPECT_EQ(shown, kEnemiesOfTheMission);
    EXPECT_EQ(columns.size(), kColumns);
}

TEST_F(SquadSetupTest, OnlyWholeEnergyPays)
{
    player.StartIn("RosterScene", 1, [] { Values().energy = 1.5f; });
    ExpectRefusal("EnergyEmptyPopUp");
    player.Tap("EnergyEmptyPopUp/Window/CloseButton");
    // The start costs 2 energy, so 1.5 was refused and exactly 2 is enough.
    Values().energy = 2;
    // With 0 here the inventory notice does not hold up the start.
    Values().invNotice = 0;
    player.Tap("StartButton");
    // Not compared with 0, as a little energy may have come back since the tap.
    EXPECT_LT(Values().energy, 0.1f);
}

TEST_F(SquadSetupTest, IslandsAdmitOnlyPistols)
{
    player.StartIn("RosterScene", 24, [] { Values().currentMission = kFirstIsland; });
    ExpectRefusal("HandgunPopUp");
}

TEST_F(SquadSetupTest, AnEmptySquadStaysHome)
{
    player.StartIn("RosterScene");
    Tap({"EditSquadButton", "Hero0/RemoveButton", "Hero1/RemoveButton", "Hero2/RemoveButton", "Hero3/RemoveButton",
         "Hero4/RemoveButton"});
    EXPECT_EQ(Text("SquadPower/Total/Value"), "0");
    // No pop-up explains this refusal; the list of heroes in view is the sign of it.
    ExpectRefusal("HeroList");
}

TEST_F(SquadSetupTest, TheInventoryNoticeCanBePassedButIsPaidOnce)
{
    player.StartIn("RosterScene", 1, [] {
        // One piece of equipment is in stock, but no hero has anything to carry it in, which calls
        // for the first of the two notices.
        Values().eiQty.at(0) = 1;
        for (const HeroPtr& hero : Values().playerRoster) {
            hero->equip = hero->pack = SquadHero::kNone;
        }
    });
    ExpectRefusal("InventoryNotice");
    EXPECT_EQ(Text("InventoryNotice/Body"), LineText(Line::NoticeNoCarrier));
    player.Tap("OkButton");

    // 0 is a valid piece of equipment, while kNone means none. Hero 0 can now carry something but
    // has nothing loaded, so the text of the notice changes.
    Hero(0).equip = 0;
    ExpectRefusal("InventoryNotice");
    EXPECT_EQ(Text("InventoryNotice/Body"), LineText(Line::NoticeNothingLoaded));

    const float energy = Values().energy;
    player.Tap("GoOnButton");
    // A second confirmation right after the button must not pay again: the energy below falls by
    // 2, not by 4.
    SquadSetup::Instance->ConfirmEnterCombat();
    player.Until("MissionScene");
    EXPECT_NEAR(Values().energy, energy - 2, 0.1f);
}

TEST_F(SquadSetupTest, AHeroTakesTheSelectedSlotFromItsOccupant)
{
    player.StartIn("RosterScene", 20, [] { Bench(3); });
    // The tap on the slot selects it. Hero 3, benched at the start, then takes that slot and hero
    // 1 has to leave the squad.
    Tap({"Slot1", "Hero3/AddButton"});

    EXPECT_EQ(Hero(3).squadMember, 1);
    EXPECT_FALSE(Hero(1).IsInSquad());
    EXPECT_TRUE(IsShown("Hero1/AddButton"));
    float cost = 0;
    for (const int id : {0, 2, 3, 4}) {
        cost += Squad().GetCost(Hero(id));
    }
    // The costs are added up with their fractions and cut once at the end. Cutting each hero's
    // cost first could give a smaller sum.
    EXPECT_EQ(Values().squadCost, static_cast<int>(cost));
}

TEST_F(SquadSetupTest, TheListSortsInFiveOrders)
{
    player.StartIn("RosterScene", 1, [] {
        // Names in mixed case show that the sorting ignores case; otherwise Bravo would come
        // before alpha. Within each array no value occurs twice, so no order depends on how ties
        // are settled.
        const std::array names{"delta", "Bravo", "echo", "alpha", "Charlie"};
        const std::array ranks{2, 5, 1, 4, 3};
        const std::array health{900, 0, 300, 600, 1200};
        for (int id = 0; id < kSquadSize; ++id) {
            Hero(id).heroName = names.at(id);
            Hero(id).rank = ranks.at(id);
            Hero(id).health = static_cast<float>(health.at(id));
        }
        Bench(1);
    });
    player.Tap("EditSquadButton");
    const auto sorted = [this](SquadRoster::Order order) {
        // The options are numbered by the values of the enum.
        Tap({"SortDropdown", "Option" + std::to_string(order)});
        return ListedHeroes();
    };
    // Hero 1 is the one on the bench and has to come last.
    EXPECT_EQ(sorted(SquadRoster::kBySquad).back(), 1);
    EXPECT_THAT(sorted(SquadRoster::kByName), ElementsAre(3, 1, 4, 0, 2));
    EXPECT_THAT(sorted(SquadRoster::kByRank), ElementsAre(1, 3, 4, 0, 2));
    // Only health sets the power apart here, highest first: 1200, 900, 600, 300, 0.
    EXPECT_THAT(sorted(SquadRoster::kByPower), ElementsAre(4, 0, 3, 2, 1));
    EXPECT_THAT(sorted(SquadRoster::kByClass), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(SquadSetupTest, StaysInTheMedBayEndOrAreCutToTheRecoveryTime)
{
    player.StartIn("RosterScene", 1, [] {
        Hero(0).medBay = ToStamp(Now() + 1000h);
        Hero(1).medBay = ToStamp(Now() + 25s);
        Hero(2).medBay = SquadHero::kDiedAbove;
    });
    player.Tap("EditSquadButton");

    // The stamp lies in the future, so the seconds since then are negative. The thousand hours
    // have become the recovery time, which is in minutes, and 0.1 allows for six seconds of play.
    EXPECT_NEAR(-SecondsSince(Hero(0).medBay) / 60, Values().recoveryTime, 0.1);
    EXPECT_TRUE(IsShown("Hero0/MedBayButton"));
    // Slot 0 reads -1 because its hero is still in the med bay. The hero with 25 seconds left and
    // the one marked as fallen above ground are back in their slots.
    EXPECT_THAT(Squad().squadClasses, ElementsAre(-1, 1, 2, 3, 4));
}

TEST_F(SquadSetupTest, TheBaseForgetsTheChosenMission)
{
    player.StartIn("RosterScene");
    player.Tap("BaseButton");
    player.Until("BaseScene");
    player.Wait(1);
    EXPECT_FALSE(Values().selectedMission);
}

TEST_F(SquadSetupTest, TheTutorialLetsAVisitorWithoutAMissionLeave)
{
    player.StartIn("RosterScene", 1, [] {
        Values().gameTutorials = 1;
        Values().currentTutorial = 14;
    });
    SquadSetup::Instance->sceneFaderScript->GoToScene(SceneName::RosterScene);
    // Cleared after the change of scene is asked for, so that the screen opens again without a
    // mission.
    Values().selectedMission = false;
    player.Until("HeroList");

    EXPECT_FALSE(SquadSetup::Instance->tutorialGroup->IsActive());
    // Without a mission the slots stay closed to taps, but the ways out to base and map must work.
    EXPECT_FALSE(player.CanTap("Slot0"));
    EXPECT_TRUE(player.CanTap("BaseButton"));
    player.Tap("MapButton");
    player.Until("MapScene");
}

} // namespace
} // namespace game
