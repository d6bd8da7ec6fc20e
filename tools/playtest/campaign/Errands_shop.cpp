/*
 * Handles the errands that bring in or spend gold in the shop. Each visit opens it with
 * SuppliesButton and closes it again, and purchases go through Buy, which guards the gold kept for
 * revives.
 */
#include "playtest/campaign/Errands.h"

#include "base/OfferPanel.h"
#include "core/DefaultGameValues.h"
#include "heroes/Items.h"
#include "missions/LootType.h"
#include "playtest/campaign/Barracks.h"
#include "playtest/campaign/FieldKit.h"
#include "playtest/campaign/Hands.h"

#include <algorithm>
#include <ranges>

namespace playtest {

using namespace game;

int Errands::WatchVideos(int atMost, int goldWanted)
{
    int watched = 0;
    for (; watched < atMost && Values().gold < goldWanted; ++watched) {
        hands_.Tap("SuppliesButton");
        hands_.TapIfOffered("GoldOffers");
        hands_.Tap({"WatchButton", "CloseShop"});
    }
    return watched;
}

void Errands::BuyResources()
{
    constexpr int kGoldWorthAVisit = 100;

    const bool areNeeded = ResourcesKeptBack() > 0 || IsAnyRankDue();
    if (!areNeeded || Values().gold < kGoldWorthAVisit || Values().resources >= Values().resourcesMax) {
        return;
    }
    hands_.Tap("SuppliesButton");
    // One purchase a visit: the first offer in this order that can be afforded ends the search.
    for (const char* offer : {"Depot", "Truckload", "Stack"}) {
        if (Buy("Resources", offer)) {
            break;
        }
    }
    hands_.Tap("CloseShop");
}

void Errands::BuyItems()
{
    hands_.Tap("SuppliesButton");
    for (const KitItem& item : kFieldKit | std::views::take(kItemsWorthBuying)) {
        // Loaded items count along with the stock. With one Medikit in each, 2 is below the 3
        // carried, so one more is bought, and at most one of a kind per visit.
        if (ItemStock(item.type).at(item.id) + std::ranges::count(Loadout(item.type), item.id) < item.carried) {
            Buy(item.type == LootType::packitem ? "Pack" : "Equipment", ItemName(item.type, item.id));
        }
    }
    hands_.Tap("CloseShop");
}

bool Errands::Buy(const std::string& tab, const std::string& offer)
{
    hands_.player.Step();
    hands_.TapIfOffered(tab + "Offers");
    // The tab must be open by now, as the price is read from the offer on screen. A price of 12
    // takes 42 gold.
    if (Values().gold < kGoldKeptBack + Player::Shown(offer).Get<OfferPanel>().offer.offerCost) {
        return false;
    }
    hands_.Tap({offer + "/Card/Words/BuyButton", "ConfirmButton"});
    return true;
}

} // namespace playtest
