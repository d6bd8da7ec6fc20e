/*
 * Fights whole battles and checks what their result leaves behind: gold, experience, the med bay
 * and the progress of the campaign. Two helpers bring a test to the result screen, one by a defeat
 * with a weak squad and one by a victory in a bunker and the laboratory below it. The tests then
 * tap through revive, shop or map and read the game values. The last test skips the battle and
 * books the results of a squad that it fills by hand.
 */
#include "missions/MissionEnd.h"

#include "base/GameGoals.h"
#include "battle/flow/ActionManager.h"
#include "core/Constants.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "missions/CampaignTest.h"
#include "missions/MissionExperience.h"

namespace game {
namespace {

using playtest::IsShown;
using playtest::Player;

class MissionEndTest : public CampaignTest {
protected:
    /// Two raw recruits, far into the first country.
    void LoseABattle(int gold)
    {
        player.StartIn("RosterScene", 1, [gold] {
            StandAt(60);
            Values().gold = gold;
            Values().energy = 10;
            Values().invNotice = 0;
            // Only heroes 0 and 1 stay in the squad, which is why the tests below count two fallen
            // or revived.
            for (const int id : {2, 3, 4}) {
                Bench(id);
            }
        });
        StartBattle();
        FightToResult();
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_FALSE(Values().missionSuccess);
    }

    /// With the squad of the campaign's end.
    void WinBunkerAndLab(int mission)
    {
        player.StartIn("RosterScene", kLastMission, [mission] {
            StandAt(mission);
            // Provinces count from 1 and the goal table from 0.
            Values().goalStats.at(1).at(Values().currentProvinceNum - 1) = kGoalOpen;
            Values().invNotice = 0;
            Values().bonusActive.at(kSquadCostBonus) = 1;
        });
        StartBattle();
        // This handle tests false once the manager of the first battle is gone. That is how the
        // wait below notices the change to the laboratory, where FightToResult plays the second
        // battle.
        const engine::Ref<ActionManager> aboveGround = ActionManager::Instance;
        playtest::BoardPlayer(player).PlayToEnd();
        player.Until([&] { return !aboveGround; }, "the laboratory");
        FightToResult();
        ASSERT_TRUE(Values().missionSuccess);
    }
};

TEST_F(MissionEndTest, AReviveIsPaidOnceAndTheBattleGoesOn)
{
    LoseABattle(8);
    EXPECT_EQ(MissionEnd::RevivePrice(), 3 + 2);
    Values().gold = 20;
    auto& end = ActionManager::Instance->missionEnd->Get<MissionEnd>();
    for (const auto& caption : {end.retryText, end.mapText}) {
        EXPECT_EQ(caption->GetFont().role, engine::FontRole::Body) << caption->Text();
    }
    player.Tap("RetryButton");
    // The tap has already asked for the revive. Neither a second request nor quitting may have an
    // effect now, so the price of 5 is taken once and 15 of the 20 gold remain.
    end.Retry();
    end.Quit();
    player.Wait(1);

    EXPECT_EQ(Values().gold, 15);
    EXPECT_EQ(ActionManager::Instance->squadAlive, 2);
    EXPECT_FALSE(end.menuBar->IsSwitchedOn());
    FightToResult();
    // The cards of the first result must be gone when the second one shows its own.
    EXPECT_EQ(playtest::FindShown("ResourcesCard").size(), 1);
}

TEST_F(MissionEndTest, AVideoInTheShopPaysForTheRevive)
{
    LoseABattle(8);
    // Two gold short of the price. The 0 at the end shows that the video brought exactly two and
    // that the revive used them up.
    Values().gold = MissionEnd::RevivePrice() - 2;
    Tap({"RetryButton", "ShopButton", "WatchButton"});
    player.Wait(16);
    Tap({"CloseShop", "RetryButton"});
    EXPECT_EQ(Values().gold, 0);
    FightToResult();
}

TEST_F(MissionEndTest, GivingUpSendsTheFallenToTheMedBayWithNothing)
{
    // Four gold do not pay the revive, so the retry button opens the gold pop-up instead.
    LoseABattle(4);
    // Noted before the result screen is left, to show that giving up books neither resources nor
    // experience.
    const int resources = Values().resources;
    const int experience = Hero(0).xp;
    Tap({"RetryButton", "GoldPopUp/Window/CloseButton", "ContinueButton"});
    player.Until("MapScene");
    RestartToBase();

    EXPECT_EQ(Values().gold, 4);
    EXPECT_EQ(Values().resources, resources);
    EXPECT_EQ(Values().missionReached, 60);
    EXPECT_EQ(Values().recruitDNFs, 2);
    EXPECT_EQ(Hero(0).xp, experience);
    EXPECT_FALSE(Hero(0).IsInSquad());
    EXPECT_NE(Hero(0).medBay, "");
    // Hero 2 was benched before the battle, so the defeat does not touch him.
    EXPECT_EQ(Hero(2).medBay, "");
}

TEST_F(MissionEndTest, AnIslandIsWonBesideTheCampaign)
{
    player.StartIn("MapScene", 1011, [] {
        StandAt(20);
        // StandAt sets the current mission too, so the island has to be chosen after it.
        Values().currentMission = kFirstIsland;
        Values().invNotice = 0;
    });
    player.Tap("Mission1000");
    StartBattle();
    FightToResult();
    EXPECT_TRUE(IsShown("GoldCard"));
    // After a victory this button leads back to the briefing instead of offering a revive.
    player.Tap("RetryButton");
    player.Until("Briefing");

    EXPECT_EQ(Values().specialMissions.at(0), 1);
    EXPECT_EQ(Values().missionReached, 20);
}

TEST_F(MissionEndTest, ABunkerAndItsLaboratoryOpenTheNextProvince)
{
    WinBunkerAndLab(15);
    EXPECT_EQ(Values().enemyKills, 22);
    for (const char* card : {"ExperienceCard", "ResourcesCard", "GoldCard", "ArmourCard", "WeaponCard"}) {
        EXPECT_TRUE(IsShown(card)) << card;
    }
    player.Tap("ContinueButton");
    // Mission 15 closes the first province, so the map must now offer 16, in the second.
    player.Until("Mission16/Picture/Number");
    EXPECT_EQ(Values().provinceReached, 2);
}

TEST_F(MissionEndTest, TheHelicopterComesAfterACountrysLastMission)
{
    WinBunkerAndLab(99);
    player.Tap("ContinueButton");
    player.Until("WinGameScene");
    EXPECT_FALSE(Values().selectedMission);
    player.Until("EndMenu");
    EXPECT_FALSE(IsShown("Fireworks"));
    // The result banner only prepares its text here; none of it comes into view.
    constexpr int kCountryCompleted = 2;
    EXPECT_EQ(Player::Shown("ResultBanner/Victory/ResultText").Get<engine::Label>().Text(),
              Constants::winStateTexts.Text(kCountryCompleted));
    for (const engine::SceneObject* part : Player::Shown("ResultBanner/Victory").Children()) {
        EXPECT_EQ(part->Get<engine::Graphic>().GetColor().a, 0) << part->Name();
        EXPECT_EQ(part->LocalScale().x, 1.5f) << part->Name();
    }
    player.Tap("MapButton");
    player.Until("Mission100/Picture/Number");
}

TEST_F(MissionEndTest, SurvivorsEarnTheAwardAndWhoFellAboveGroundGoesToTheMedBay)
{
    player.StartIn("MapScene", 10);
    Hero(0).medBay = SquadHero::kDiedAbove;
    // Slot 0 holds an empty hero, as hero 0 fell before this part of the mission. Only his mark in
    // the roster tells of him.
    Squad().playerSquad.at(0) = std::make_shared<SquadHero>();
    for (int slot = 1; slot < kSquadSize; ++slot) {
        Hero(slot).xp = 0;
        Hero(slot).head = kDefaultHead;
        // The squad fights with copies. Experience and health are changed in the copy alone, so
        // the roster shows 100 or more only if the booking carries it over.
        Squad().playerSquad.at(slot) = std::make_shared<SquadHero>(Hero(slot));
        Squad().playerSquad.at(slot)->xp = 100;
        Squad().playerSquad.at(slot)->health = slot == 1 ? 0 : 50;
    }
    BookSquadResults(false);

    EXPECT_FALSE(Hero(0).IsInSquad());
    // The mark must have been replaced by a real stay, neither empty nor still the mark itself.
    EXPECT_THAT(Hero(0).medBay, testing::Not(testing::AnyOf("", SquadHero::kDiedAbove)));
    EXPECT_EQ(Hero(1).xp, 100);
    // Mission 10 awards 110 on top of the 100 earned in battle. Hero 1 has no health left and
    // keeps just his 100, so three survivors make up the mission's total.
    EXPECT_EQ(Hero(2).xp, 210);
    EXPECT_EQ(Values().missionXP, 3 * 210);
}

} // namespace
} // namespace game
