#include "base/OfferPanel.h"
#include "core/DefaultGameValues.h"
#include "heroes/Items.h"
#include "missions/LootType.h"
#include "playtest/campaign/Barracks.h"
#include "playtest/campaign/Errands.h"
#include "playtest/campaign/Hands.h"

namespace playtest {

using namespace game;

int Errands::WatchVideos(int atMost)
{
    int watched = 0;
    for (; watched < atMost && Values().gold < kGoldKeptBack; ++watched) {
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
    for (const char* offer : {"Depot", "Truckload", "Stack"}) {
        if (Buy("Resources", offer)) {
            break;
        }
    }
    hands_.Tap("CloseShop");
}

void Errands::BuyItems()
{
    const auto restock = [this](const char* tab, LootType type, auto item) {
        if (const int id = static_cast<int>(item); ItemStock(type).at(id) == 0) {
            Buy(tab, ItemName(type, id));
        }
    };
    hands_.Tap("SuppliesButton");
    restock("Pack", LootType::packitem, PackItem::Epiboost);
    restock("Pack", LootType::packitem, PackItem::Medikit);
    restock("Equipment", LootType::equipitem, EquipItem::Grenade);
    hands_.Tap("CloseShop");
}

bool Errands::Buy(const std::string& tab, const std::string& offer)
{
    hands_.player.Step();
    hands_.TapIfOffered(tab + "Offers");
    if (Values().gold < kGoldKeptBack + Player::Shown(offer).Get<OfferPanel>().offer.offerCost) {
        return false;
    }
    hands_.Tap({offer + "/Card/Words/BuyButton", "ConfirmButton"});
    return true;
}

} // namespace playtest
