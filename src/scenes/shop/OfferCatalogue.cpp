/*
 * Reads the shop's offers from a YAML catalogue into tabs, once, at the first call of
 * OfferCatalogue. ReadTabs goes through the tabs and ReadOffer through their entries, checking
 * fields, types and prices on the way. An offer's id is its place within its tab, and for single
 * items that place also picks the item.
 */
#include "scenes/shop/OfferCatalogue.h"

#include "base/Supplies.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"

#include <algorithm>
#include <array>

namespace game::scenes {

namespace {

using engine::Yaml;

constexpr int kHighestPrice = 999;
// The names must stand in the order of LootType's values, since OneOf is given nothing else to
// match them by.
constexpr std::array kLootTypeNames{"armour",   "weapon", "gold",      "recruit", "equipitem",
                                    "packitem", "bundle", "resources", "energy"};
constexpr std::array kSold{LootType::equipitem, LootType::packitem, LootType::resources, LootType::energy};

// Call it for single items only: whatever is not an equipitem is looked up among the pack items.
// The third offer of a tab has id 2 and takes its name and sprite from item 2, so the catalogue
// needs at least three items.
void NameAfterItem(OfferItem& offer, const Yaml& entry)
{
    const auto& items = offer.offerType == LootType::equipitem ? EquipItemCatalogue() : PackItemCatalogue();
    Require(offer.offerID < std::ssize(items), entry, "no item has the id of this place");
    offer.offerName = items.at(offer.offerID).itemName;
    offer.offerSprite = items.at(offer.offerID).sprite;
}

OfferItem ReadOffer(const Yaml& entry, int place)
{
    entry.AllowOnly({"id", "type", "role", "name", "unit", "quantity", "gold", "image"});
    OfferItem offer{.offerAltName = entry.Get<std::string>("role", ""),
                    .offerLanguageAlt = Line{entry.Get("unit", 0)},
                    .offerID = place,
                    .offerType = OneOf<LootType>(kLootTypeNames, entry["type"]),
                    .offerQuantity = entry.Get("quantity", 1)};
    if (offer.IsSingleItem()) {
        NameAfterItem(offer, entry);
    } else {
        offer.offerName = entry.Get<std::string>("id");
        offer.offerLanguageName = Line{entry.Get<int>("name")};
        offer.offerSprite = engine::Sprite(entry.Get<std::string>("image"));
    }
    // Video offers skip both the check of what is sold and the price.
    if (!offer.IsVideo()) {
        Require(std::ranges::count(kSold, offer.offerType) > 0, entry, "the shop cannot deliver this");
        // Energy is given a cost of 0 without its "gold" being read; other sold types need a price
        // from 1 to 999.
        offer.offerCost = offer.offerType == LootType::energy ? 0 : Between(1, kHighestPrice, entry["gold"]);
    }
    return offer;
}

std::vector<OfferTab> ReadTabs()
{
    const Yaml file = Yaml::Load("catalogues/offers.yaml");
    std::vector<OfferTab> tabs;
    for (const Yaml& entry : Exactly(Supplies::kViewCount, file)) {
        entry.AllowOnly({"tab", "title", "icon", "offers"});
        OfferClass offers{.offerLanguageTitle = Line{entry.Get<int>("title")}};
        for (const Yaml& offer : entry["offers"].Items()) {
            // The size before the push is the new offer's place, so the first one gets 0.
            offers.offerItem.push_back(ReadOffer(offer, static_cast<int>(offers.offerItem.size())));
        }
        tabs.push_back({entry.Get<std::string>("tab"), entry.Get<std::string>("icon"), std::move(offers)});
    }
    return tabs;
}

} // namespace

const std::vector<OfferTab>& OfferCatalogue()
{
    // Built on first use and kept until the program ends, so callers may hold references into it.
    static const std::vector<OfferTab> tabs = ReadTabs();
    return tabs;
}

} // namespace game::scenes
