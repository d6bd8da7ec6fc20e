/*
 * Runs the shop window from opening to closing. Opening registers for video events and then builds
 * the tab held in viewChoice; tapping a tab rebuilds the tiles, and a tile's offer can be built a
 * second time inside the confirmation pop-up. UpdateStats saves the currencies and compares them
 * with the amounts remembered at the last tab change or update. A rise is noticed only if
 * RememberCurrencies ran before the change.
 */
#include "base/Supplies.h"

#include "base/DailyBonusActionManager.h"
#include "base/MissionDailyBonusEnd.h"
#include "base/OfferPanel.h"
#include "battle/flow/ActionManager.h"
#include "core/DefaultGameValues.h"
#include "core/GameSettings.h"
#include "core/SceneName.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "core/storage/SaveFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "missions/MissionEnd.h"
#include "missions/OpenOne.h"
#include "missions/Rows.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr engine::Vec3 kTileScale{1.25f, 1.25f, 1};
// In gold. The product is rounded down in AddTile, so a tank of 50 costs 10 and one of 12 costs 2.
constexpr float kRefillPricePerEnergy = 0.2f;

engine::RewardedVideos& Videos()
{
    return engine::Service<engine::RewardedVideos>();
}

int WholeEnergy()
{
    return engine::TruncateToInt(Values().energy);
}

void PulseIfRisen(const engine::Label& counter, int before, int now)
{
    if (now > before) {
        const engine::SceneObject& chip = *counter.Object().Parent();
        chip.Get<SizeBlinker>().SetEnabled(true);
        chip.Get<engine::AudioSource>().Play();
    }
}

} // namespace

// An unknown name falls through to the default view, and so does "EnergyEmptyPopUp" unless
// emptyEnergyToo is set.
int Supplies::ViewFor(std::string_view popUpName, bool emptyEnergyToo)
{
    if (popUpName == "GoldPopUp") {
        return kGoldView;
    }
    if (popUpName == "ResourcesPopUp") {
        return kResourcesView;
    }
    if (popUpName == "EnergyPopUp" || (emptyEnergyToo && popUpName == "EnergyEmptyPopUp")) {
        return kEnergyView;
    }
    return kDefaultView;
}

void Supplies::OnActivate()
{
    Values().gameId = engine::Service<GameSettings>().videoServiceId;
    videoReady = Videos().IsReady(myPlacementId);
    // Listening starts before initialisation, so a report that it triggers cannot be missed.
    Videos().AddListener(*this);
    Videos().Initialise(Values().gameId);

    ShowCurrencies();
    cover_.Cover(Object());
    engine::SetTimeScale(1);
    // Comes last because the first tab leaves out video offers unless videoReady is already set.
    // It also takes the first record of the currencies.
    TapButton(viewChoice);
}

void Supplies::OnDeactivate()
{
    if (!engine::World::Current().IsUnloading()) {
        Videos().RemoveListener(*this);
        cover_.Release();
    }
}

void Supplies::Close()
{
    PlaySound(Sound::Click);
    // Must precede the switch-off below, which runs OnDeactivate and releases the cover.
    cover_.Uncover(Object());
    if (InScene(SceneName::MissionScene)) {
        ActionManager::Instance->missionEnd->Get<MissionEnd>().ShowGold();
    } else if (InScene(SceneName::DailyBonusScene)) {
        DailyBonusActionManager::Instance->missionEnd->Get<MissionDailyBonusEnd>().ShowGold();
    }
    Object().SetActive(false);
}

// The number is an index into offerClass, which needs an entry for all six views. The open tab's
// own button is locked, so it cannot be tapped again.
void Supplies::TapButton(int offerClassNum)
{
    CloseOpenOne(popupActive);
    PlaySound(Sound::Click);
    RememberCurrencies();
    for (int view = 0; view < kViewCount; ++view) {
        const OfferClass& tab = offerClass.at(view);
        tab.offerButton->Get<engine::Button>().SetInteractable(view != offerClassNum);
        if (tab.note) {
            tab.note->SetActive(view == offerClassNum);
        }
    }
    ShowText(*offerHeaderTxt, offerClass.at(offerClassNum).offerLanguageTitle, TextStyle::Title);
    SetUpOffers(offerClassNum);
}

// Rebuilds only the tiles, not the header or the tab buttons, so a finished video can refresh the
// current tab through it.
void Supplies::SetUpOffers(int offerClassNum)
{
    viewChoice = offerClassNum;
    DiscardRows(*offerContent);
    const bool featured = offerClassNum == kDefaultView;
    for (OfferItem& offer : offerClass.at(offerClassNum).offerItem) {
        // Only the first tab hides a video offer that is not ready. The other tabs list it
        // regardless.
        if (!featured || !offer.IsVideo() || videoReady) {
            AddTile(offerPanel.at(featured || offer.IsBundle() ? 1 : 0), *offerContent, offerClassNum, offer);
        }
    }
    // The layout is forced now so that the scroll position applies to the new tiles and not to the
    // discarded ones.
    engine::LayOutNow(*offerContent);
    offerScrollRect->SetVerticalPosition(1);
}

void Supplies::ConfirmOfferPopUp(const OfferPanel& tile)
{
    DiscardRows(*confirmOfferPopUp);
    // The offer is looked up again by its offerID, which must therefore equal its position in its
    // class's list.
    AddTile(confirmOfferPanel, *confirmOfferPopUp, tile.offerClassNum,
            offerClass.at(tile.offerClassNum).offerItem.at(tile.offer.offerID));
    ShowPopUp(*confirmOfferPopUp);
}

void Supplies::AddTile(const engine::Template& tile, engine::SceneObject& parent, int offerClassNum, OfferItem& offer)
{
    if (offer.offerType == LootType::energy) {
        // Written into the shop's own list, as the offer comes by reference, and before the panel
        // receives it. The price thus follows the current energyMax whenever a tile is made.
        offer.offerCost = engine::FloorToInt(static_cast<float>(Values().energyMax) * kRefillPricePerEnergy);
    }
    engine::SceneObject& object = tile.Copy(parent);
    object.SetName(offer.offerName);
    object.SetLocalScale(kTileScale);
    auto& panel = object.Get<OfferPanel>();
    panel.offer = offer;
    panel.offerClassNum = offerClassNum;
    // False for the tile in the confirmation pop-up, which has another parent.
    panel.originalOffer = offerContent == &parent;
    panel.suppliesMenuScript = this;
    // Switched on only after its fields are filled, so the panel never wakes without an offer.
    object.SetActive(true);
}

void Supplies::ShowPopUp(engine::SceneObject& popup)
{
    PlaySound(Sound::Click);
    ToggleOpenOne(popupActive, popup);
}

void Supplies::UpdateStats()
{
    DefaultGameValues& values = Values();
    ShowCurrencies();
    AtOneSavePoint([&values] {
        values.SetPlayerData();
        if (InScene(SceneName::RosterScene)) {
            values.SaveMarkedHeroes();
        }
    });
    // Compares with the remembered amounts: with 40 gold remembered and 41 now, the gold counter
    // pulses. A fall in gold does not.
    PulseIfRisen(*goldTxt, oldGold_, values.gold);
    PulseIfRisen(*resourcesTxt, oldResources_, values.resources);
    PulseIfRisen(*energyTxt, oldEnergy_, WholeEnergy());
    // Without this, the next update would pulse for the same gain again.
    RememberCurrencies();
}

void Supplies::ShowCurrencies() const
{
    const DefaultGameValues& values = Values();
    goldTxt->SetText(std::to_string(values.gold));
    resourcesTxt->SetText(fmt::format("{}/{}", values.resources, values.resourcesMax));
    energyTxt->SetText(fmt::format("{}/{}", WholeEnergy(), values.energyMax));
}

void Supplies::RememberCurrencies()
{
    oldGold_ = Values().gold;
    oldResources_ = Values().resources;
    oldEnergy_ = WholeEnergy();
}

void Supplies::ShowRewardedVideo()
{
    Videos().Show(myPlacementId);
}

void Supplies::PayForVideo()
{
    ++Values().gold;
    UpdateStats();
}

void Supplies::OnVideoReady(const std::string& placement)
{
    // A report about another placement does not undo an earlier one about this one. The tiles stay
    // as they are until the next rebuild.
    videoReady = videoReady || placement == myPlacementId;
}

void Supplies::OnVideoStarted(const std::string& /*placement*/)
{
    // Closing during the video would remove this listener, and its share of the reward would go
    // unpaid.
    closeButton->SetActive(false);
}

void Supplies::OnVideoFinished(const std::string& /*placement*/, engine::VideoResult result)
{
    if (result == engine::VideoResult::Finished) {
        PayForVideo();
    }
    // Asked afresh, since OnVideoReady can only turn the flag on. The tiles are then rebuilt to
    // match.
    videoReady = Videos().IsReady(myPlacementId);
    SetUpOffers(viewChoice);
    closeButton->SetActive(true);
}

} // namespace game
