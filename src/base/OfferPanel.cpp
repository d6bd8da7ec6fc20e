/*
 * Draws one offer of the shop and sells it. OnActivate() fills the panel from `offer`, so the
 * offer has to be set before the panel is switched on. A purchase takes two presses of the same
 * button: on a tile BuyOffer() opens the confirmation copy through the shop, and on the copy it
 * goes on to ConfirmOffer(), which delivers, takes the gold and has the shop set up its offers
 * again. Stock and gold live in the game values, not in the panel.
 */
#include "base/OfferPanel.h"

#include "base/Supplies.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Items.h"
#include "missions/OpenOne.h"
#include "missions/Rows.h"

#include <fmt/format.h>

namespace game {

namespace {

/// Empty for a bundle.
std::string Description(const OfferItem& offer)
{
    if (offer.IsSingleItem()) {
        const bool equipment = offer.offerType == LootType::equipitem;
        return (equipment ? Constants::equipDescription : Constants::packDescription).Text(offer.offerID);
    }
    if (offer.IsBundle()) {
        return {};
    }
    // Any type other than energy ends up with the resources text.
    return LineText(offer.offerType == LootType::energy ? Line::EnergyRefill : Line::ResourcesUse, "");
}

} // namespace

void OfferPanel::OnActivate()
{
    ShowPicture();
    ShowTexts();
    ShowStock();
    payGoldButton->SetActive(!offer.IsVideo());
    watchVideoButton->SetActive(offer.IsVideo());
    if (offer.IsVideo()) {
        ShowText(*watchVideoTxt, Line::WatchVideo, TextStyle::Outlined);
    } else {
        ShowPrice();
    }
}

void OfferPanel::ShowPicture() const
{
    const bool boxed = offer.IsSingleItem();
    offerSpriteRend->Object().SetActive(!boxed);
    boxSetOfferSprite->Object().SetActive(boxed);
    boxSetOfferSprite->SetSprite(boxSetSprite.at(offer.offerAltName == OfferItem::kStrikes ? 1 : 0));
    (boxed ? offerSpriteRendSet : offerSpriteRend)->SetSprite(offer.offerSprite);
}

void OfferPanel::ShowTexts() const
{
    ShowText(*panelName,
             offer.IsSingleItem() ? LineText(Line::SingleItemOffer, offer.offerName)
                                  : engine::UpperCase(LineText(offer.offerLanguageName)),
             TextStyle::Outlined);
    ShowText(*panelQty, QuantityLine(), TextStyle::Outlined);
    if (const std::string description = Description(offer); !originalOffer && !description.empty()) {
        ShowText(*itemPopUpTxt, description);
    }
}

std::string OfferPanel::QuantityLine() const
{
    // A refill is shown as a share, so its `offerQuantity` never appears.
    if (offer.offerAltName == OfferItem::kRefill) {
        return "100% " + LineText(offer.offerLanguageAlt);
    }
    if (!offer.IsBundle()) {
        return fmt::format("x{} {}", offer.offerQuantity, LineText(offer.offerLanguageAlt));
    }
    const int view = offer.offerType == LootType::equipitem ? Supplies::kEquipmentView : Supplies::kPackView;
    // The bundle's lines come from the shop tab that sells the same items singly. That tab needs
    // at least `kBundleItems` offers, or at() throws. The break goes before each line but the
    // first, which leaves none at the end.
    std::string lines;
    for (int id = 0; id < OfferItem::kBundleItems; ++id) {
        const OfferItem& item = suppliesMenuScript->offerClass.at(view).offerItem.at(id);
        lines += fmt::format("{}x1 {} {}", id > 0 ? "<br>" : "", item.offerName, LineText(item.offerLanguageAlt));
    }
    return lines;
}

void OfferPanel::ShowPrice() const
{
    constexpr float kIconX = -30;
    constexpr float kPriceX = 75;
    constexpr float kShiftPerDigit = 10;

    const int cost = offer.offerCost;
    // Icon and price move left together as the number grows. A cost of 5 leaves them at -30 and
    // 75, 45 puts them at -40 and 65, and 250 at -50 and 55. Costs of four digits move no further
    // than those of three.
    const float shift = kShiftPerDigit * static_cast<float>(cost > 99 ? 2 : cost > 9 ? 1 : 0);
    payGoldImg->SetLocalPosition({kIconX - shift, 0, 0});
    payGoldTxt->Object().SetLocalPosition({kPriceX - shift, 0, 0});
    ShowText(*payGoldTxt, fmt::format("<color={}>{}</color>", Values().gold < cost ? "red" : "white", cost),
             TextStyle::Outlined);
}

void OfferPanel::ShowStock() const
{
    // The info button opens the confirmation copy, so the copy itself does not show one.
    itemInfoButton->SetActive(offer.IsSingleItem() && originalOffer);
    itemOwnedTxt->Object().SetActive(offer.IsSingleItem());
    if (offer.IsSingleItem()) {
        ShowText(*itemOwnedTxt,
                 LineText(Line::Owned, fmt::format(": x{}", ItemStock(offer.offerType).at(offer.offerID))));
    }
    itemfullTxt->Object().SetActive(IsFull());
    if (IsFull()) {
        const Line notice = offer.offerType == LootType::energy ? Line::EnergyFull : Line::ResourcesFull;
        ShowText(*itemfullTxt, fmt::format("<color=green>{}</color>", LineText(notice)));
    }
}

bool OfferPanel::IsFull() const
{
    // Energy is a fraction, so 9.5 of 10 is not yet full. Values above the maximum count as full,
    // and items and bundles never do.
    const DefaultGameValues& values = Values();
    return (offer.offerType == LootType::energy && values.energy >= static_cast<float>(values.energyMax)) ||
           (offer.offerType == LootType::resources && values.resources >= values.resourcesMax);
}

void OfferPanel::BuyOffer() const
{
    Supplies& shop = *suppliesMenuScript;
    // Whatever pop-up the shop has open is closed first, even if the purchase is then refused.
    CloseOpenOne(shop.popupActive);
    if (offer.IsVideo()) {
        return;
    }
    // Too little gold is refused on the tile and on the copy alike, and the shop's gold display
    // blinks. An exact amount passes.
    if (Values().gold < offer.offerCost) {
        PlaySound(Sound::Refusal);
        shop.goldTxt->Object().Parent()->Get<SizeBlinker>().SetEnabled(true);
    } else if (originalOffer) {
        shop.ConfirmOfferPopUp(*this);
    } else {
        ConfirmOffer();
    }
}

void OfferPanel::ItemInfo() const
{
    suppliesMenuScript->ConfirmOfferPopUp(*this);
}

void OfferPanel::ConfirmOffer() const
{
    // Has to come before Deliver(), which may itself fill the stock and would then block the
    // payment.
    if (IsFull()) {
        PlaySound(Sound::Refusal);
        return;
    }
    // Nothing here compares the price with the gold, so a caller has to do that first, as
    // BuyOffer() does.
    Deliver();
    Values().gold -= offer.offerCost;
    PlaySound(Sound::Payment);
    // The shop is updated only after stock and gold have changed, so that it reads the new values.
    suppliesMenuScript->UpdateStats();
    SwitchOffPopUp();
    suppliesMenuScript->SetUpOffers(suppliesMenuScript->viewChoice);
}

void OfferPanel::Deliver() const
{
    DefaultGameValues& values = Values();
    // With 95 of 100, buying 20 gives 115. IsFull() then refuses further purchases until the
    // resources drop below 100.
    if (offer.offerType == LootType::resources) {
        // What is bought may pass the limit.
        values.resources += offer.offerQuantity;
    } else if (offer.offerType == LootType::energy) {
        // Sets the energy instead of adding to it: 3 of 20 and 19 of 20 both end at 20.
        values.energy = static_cast<float>(values.energyMax);
    } else if (offer.IsBundle()) {
        // One each of the items with ids 0 to 3, the same ones that QuantityLine() lists. The
        // offer's own quantity and id play no part.
        for (int id = 0; id < OfferItem::kBundleItems; ++id) {
            ++ItemStock(offer.offerType).at(id);
        }
    } else {
        ItemStock(offer.offerType).at(offer.offerID) += offer.offerQuantity;
    }
}

void OfferPanel::SwitchOffPopUp() const
{
    Supplies& shop = *suppliesMenuScript;
    if (shop.confirmOfferPopUp->IsSwitchedOn()) {
        DiscardRows(*shop.confirmOfferPopUp);
    }
    CloseOpenOne(shop.popupActive);
}

void OfferPanel::WatchVideo()
{
    Supplies::ShowRewardedVideo();
}

} // namespace game
