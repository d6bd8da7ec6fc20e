/*
 * The button listens to the video service while it is active and unlocks when its own placement
 * has a video. Pressing it starts the video, and the service's callback later decides whether the
 * shop pays. The result reaches the shop through offerPanelScript, whose panel closes after any
 * outcome.
 */
#include "base/RewardedAdScript.h"

#include "base/OfferPanel.h"
#include "base/Supplies.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"

namespace game {

// Asks for the present state as well as listening, because a video may have become ready while
// this object was inactive.
void RewardedAdScript::OnActivate()
{
    auto& videos = engine::Service<engine::RewardedVideos>();
    SetReady(videos.IsReady(myPlacementId));
    videos.AddListener(*this);
}

void RewardedAdScript::OnDeactivate()
{
    if (!engine::World::Current().IsUnloading()) {
        engine::Service<engine::RewardedVideos>().RemoveListener(*this);
    }
}

void RewardedAdScript::ShowRewardedVideo() const
{
    engine::LogInfo("should now show ad");
    offerPanelScript->suppliesMenuScript->closeButton->SetActive(true);
    engine::Service<engine::RewardedVideos>().Show(myPlacementId);
}

void RewardedAdScript::OnVideoReady(const std::string& placement)
{
    engine::LogInfo("ad placementId:{}, myPlacementId:{}", placement, myPlacementId);
    // News of other placements leaves the button as it is.
    if (placement == myPlacementId) {
        engine::LogInfo("set video button interactable");
        offerPanelScript->suppliesMenuScript->videoReady = true;
        SetReady(true);
    }
}

void RewardedAdScript::OnVideoStarted(const std::string& /*placement*/)
{
    engine::LogInfo("Should now show ad so switch off close button");
}

void RewardedAdScript::OnVideoFailed(const std::string& /*message*/)
{
    engine::LogWarning("ads error");
}

// Payment depends on the Finished result alone; a failed or skipped video earns nothing. All three
// results bring back the shop's close button and close the offer.
void RewardedAdScript::OnVideoFinished(const std::string& /*placement*/, engine::VideoResult result)
{
    Supplies& shop = *offerPanelScript->suppliesMenuScript;
    engine::LogInfo("ad should be finished");
    switch (result) {
    case engine::VideoResult::Failed:
        engine::LogWarning("The ad did not finish due to an error.");
        break;
    case engine::VideoResult::Skipped:
        engine::LogInfo("Ad was skipped.");
        break;
    case engine::VideoResult::Finished:
        engine::LogInfo("player should be rewarded");
        shop.PayForVideo();
        break;
    }
    shop.closeButton->SetActive(true);
    offerPanelScript->Object().SetActive(false);
}

void RewardedAdScript::SetReady(bool ready) const
{
    Object().Get<engine::Button>().SetInteractable(ready);
    tintBar->SetActive(!ready);
}

} // namespace game
