#pragma once

#include "base/MenuCover.h"
#include "base/OfferClass.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/scene/Template.h"

#include <array>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class OfferPanel;

/// The shop: six tabs of offers that are paid in gold, and the video that earns some.
class Supplies : public engine::Behaviour, public engine::VideoListener {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr const char* myPlacementId = "rewardedVideo";

    static constexpr int kDefaultView = 0;
    static constexpr int kGoldView = 1;
    static constexpr int kResourcesView = 2;
    static constexpr int kEquipmentView = 3;
    static constexpr int kPackView = 4;
    static constexpr int kEnergyView = 5;
    static constexpr int kViewCount = 6;

    /// The view that sells what the pop-up of that name says is lacking. Only the squad set-up sends the pop-up of an
    /// empty energy tank to the energy view as well.
    static int ViewFor(std::string_view popUpName, bool emptyEnergyToo = false);

    void TapButton(int offerClassNum);
    void SetUpOffers(int offerClassNum);
    /// Asks whether the tile's offer is to be bought.
    void ConfirmOfferPopUp(const OfferPanel& tile);
    void ShowPopUp(engine::SceneObject& popup);
    void Close();
    /// After a purchase or a video: shows and stores the currencies, and pulses those that have risen.
    void UpdateStats();

    static void ShowRewardedVideo();
    /// Each of the two listeners to a finished video pays this share of its reward.
    void PayForVideo();

    /// The view that it shows, or opens on.
    int viewChoice = kDefaultView;
    bool videoReady = false;
    std::vector<OfferClass> offerClass;

    /// The parent of each has a SizeBlinker and a sound source.
    engine::Ref<engine::Label> energyTxt;
    engine::Ref<engine::Label> resourcesTxt;
    engine::Ref<engine::Label> goldTxt;
    engine::Ref<engine::Label> offerHeaderTxt;
    ObjectRef closeButton;
    /// The plain tile, then the grand one of the first tab and of bundles.
    std::array<engine::Template, 2> offerPanel;
    ObjectRef offerContent;
    engine::Ref<engine::ScrollView> offerScrollRect;
    /// Holds nothing but a copy of `confirmOfferPanel`.
    ObjectRef confirmOfferPopUp;
    engine::Template confirmOfferPanel;
    ObjectRef popupActive;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnVideoReady(const std::string& placement) override;
    void OnVideoStarted(const std::string& placement) override;
    void OnVideoFinished(const std::string& placement, engine::VideoResult result) override;

    void AddTile(const engine::Template& tile, engine::SceneObject& parent, int offerClassNum, OfferItem& offer);
    void ShowCurrencies() const;
    void RememberCurrencies();

    MenuCover cover_;
    int oldGold_ = 0;
    int oldResources_ = 0;
    int oldEnergy_ = 0;
};

} // namespace game
