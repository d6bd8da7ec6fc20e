/*
 * Buys from the shop as a player would and checks the price, the stock and the way back to
 * wherever the shop was opened. Enter reaches it from the roster with a given amount of gold, Buy
 * opens a tab and confirms a purchase, and PressBuy stops before the confirmation so that refusals
 * can be tested. Prices are not looked up but show in the gold left over.
 */
#include "PlayedGame.h"
#include "base/Supplies.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "engine/ui/ScrollView.h"
#include "playtest/BoardPlayer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using playtest::IsShown;
using playtest::Player;

class Shop : public PlayedGame {
protected:
    // The chip decides which pop-up leads to the shop, and with it the view the shop opens on.
    void Enter(int gold, const char* chip = "GoldButton")
    {
        player.StartIn("RosterScene", 12, [gold] { Values().gold = gold; });
        player.Tap(chip);
        player.Tap("ShopButton");
    }

    void PressBuy(const std::string& offer)
    {
        // Scrolls the offer into view before the tap. The offer must be on the open tab already,
        // since only what is shown can be found.
        Player::Shown("SuppliesMenu").Get<Supplies>().offerScrollRect->Reveal(Player::Shown(offer));
        player.Tap(offer + "/Card/Words/BuyButton");
    }

    void Buy(const std::string& tab, const std::string& offer)
    {
        // Skips a tab that does not answer, so Buy can be repeated on the same view.
        if (player.CanTap(tab + "Offers")) {
            player.Tap(tab + "Offers");
        }
        PressBuy(offer);
        player.Tap("ConfirmButton");
    }
};

TEST(ShopViews, APopUpOpensTheShopOnWhatItSaysIsLacking)
{
    struct Case {
        const char* popUp;
        bool emptyEnergyToo;
        int view;
    };
    // The flag counts only together with EnergyEmptyPopUp; with EnergyButton it changes nothing
    // and the default view is expected.
    for (const auto& [popUp, emptyEnergyToo, view] :
         std::vector<Case>{{"GoldPopUp", false, Supplies::kGoldView},
                           {"ResourcesPopUp", false, Supplies::kResourcesView},
                           {"EnergyPopUp", false, Supplies::kEnergyView},
                           {"EnergyEmptyPopUp", false, Supplies::kDefaultView},
                           {"EnergyEmptyPopUp", true, Supplies::kEnergyView},
                           {"EnergyButton", true, Supplies::kDefaultView}}) {
        EXPECT_EQ(Supplies::ViewFor(popUp, emptyEnergyToo), view) << popUp << emptyEnergyToo;
    }
}

TEST_F(Shop, ItemsAndBundlesArePaidOnceAndKept)
{
    // Exactly the price of the four purchases together, so one charged twice would leave too
    // little for the rest.
    Enter(16);
    Buy("Equipment", "GRENADE");
    Buy("Equipment", "EquipmentBundle");
    Buy("Featured", "PackBundle");
    Buy("Pack", "ZOMBIETRAP");
    EXPECT_EQ(Text("ZOMBIETRAP/Card/Words/Details/Owned"), "Owned: x9");

    RestartToBase();
    EXPECT_EQ(Values().gold, 0);
    EXPECT_EQ(Values().eiQty, (std::vector{5, 5, 10, 5, 4}));
    EXPECT_EQ(Values().piQty, (std::vector{5, 5, 5, 5, 4, 9}));
}

TEST_F(Shop, AnOfferIsExplainedButNotSoldWithoutTheGold)
{
    Enter(3);
    player.Tap("EquipmentOffers");
    PressBuy("AP AMMO");
    EXPECT_FALSE(IsShown("ConfirmButton"));

    player.Tap("AP AMMO/Card/InfoButton");
    EXPECT_EQ(Text("Window/Description"), Constants::equipDescription.Text(0));
    // The explanation has a button of the same name as a purchase; here it must cost nothing and
    // add nothing to the stock.
    player.Tap("ConfirmButton");
    EXPECT_EQ(Values().gold, 3);
    EXPECT_EQ(Values().eiQty.at(0), 4);
}

TEST_F(Shop, ResourcesMayPassTheLimitButAreNotSoldBeyondIt)
{
    Enter(20, "ResourcesButton");
    // A sack holds 1000, so from 100 below the limit the first ends 900 above it. It costs 5 of
    // the 20 gold, and the second attempt must change neither number.
    Values().resources = Values().resourcesMax - 100;
    for (int attempt = 0; attempt < 2; ++attempt) {
        PressBuy("Sack");
        player.Tap("ConfirmButton");
        EXPECT_EQ(Values().resources, Values().resourcesMax + 900);
        EXPECT_EQ(Values().gold, 15);
    }
    EXPECT_TRUE(IsShown("Sack/Card/Words/Details/Full"));

    player.Tap("CloseShop");
    EXPECT_EQ(Text("GoldButton"), "15");
    EXPECT_TRUE(IsShown("Briefing"));
}

TEST_F(Shop, TheRefillCostsAFifthOfTheLimitAndOnlyWhenEnergyIsLacking)
{
    Enter(20, "EnergyButton");
    ASSERT_EQ(Values().energyMax, 26);
    Values().energy = 3;
    // A fifth of 26 is 5.2, charged as 5, which leaves 15. On the second pass the energy is full
    // and nothing more may be taken.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Buy("Energy", "Refill");
        EXPECT_EQ(Values().energy, 26);
        EXPECT_EQ(Values().gold, 15);
    }
}

TEST_F(Shop, AFinishedVideoPaysTwoGoldAndASkippedOneNone)
{
    Enter(0);
    player.Tap("WatchButton");
    player.Wait(14);
    EXPECT_FALSE(player.CanTap("CloseShop"));
    EXPECT_FALSE(player.CanTap("FeaturedOffers"));
    player.Tap("SkipButton");
    // 14 and 5 seconds are more than the 16 that a whole video is given below, so one that
    // secretly ran on would have paid by now.
    player.Wait(5);
    EXPECT_EQ(Values().gold, 0);

    for (const char* tab : {"FeaturedOffers", "GoldOffers"}) {
        player.Tap(tab);
        player.Tap("WatchButton");
        player.Wait(16);
    }
    player.Tap("CloseShop");
    RestartToBase();
    EXPECT_EQ(Values().gold, 4);
}

TEST_F(Shop, ItReturnsToTheInventoryThatOpenedIt)
{
    player.StartIn("RosterScene", 12);
    player.Tap("InventoryButton");
    player.Tap("GetMoreButton");
    Buy("Equipment", "GRENADE");
    player.Tap("CloseShop");
    player.Tap("GetMoreButton");
    // No tab is tapped this time: coming from the inventory, the shop itself must open where the
    // grenade is.
    EXPECT_TRUE(IsShown("GRENADE"));
}

TEST_F(Shop, GoldEarnedOverABoardPaysForTheRetry)
{
    player.StartIn("DailyBonusScene", 3, [] {
        Values().gold = 0;
        Values().consecutiveDays = 1;
    });
    playtest::BoardPlayer(player).PlayToEnd();
    player.Until("EndPanel");
    const GameState before = PuzzleManager::Instance->state;
    // Each visit earns 2 gold. The retry costs 3, so it still leads to the shop after the first
    // visit, and the 4 gold after the second leave 1.
    for (int visit = 0; visit < 2; ++visit) {
        player.Tap("RetryButton");
        player.Tap("ShopButton");
        EXPECT_EQ(PuzzleManager::Instance->state, GameState::OptionsMenu);
        player.Tap("WatchButton");
        player.Wait(16);
        player.Tap("CloseShop");
        EXPECT_EQ(PuzzleManager::Instance->state, before);
    }
    player.Tap("RetryButton");
    EXPECT_EQ(Values().gold, 1);
}

} // namespace
} // namespace game
