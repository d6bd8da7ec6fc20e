#pragma once

#include "engine/platform/RewardedVideos.h"

namespace game {

class OfferPanel;

/// The video tile's watch button. It is locked until a video is ready, and pays half of a finished video's reward.
class RewardedAdScript : public engine::Behaviour, public engine::VideoListener {
public:
    void ShowRewardedVideo() const;

    std::string myPlacementId = "rewardedVideo";
    engine::Ref<OfferPanel> offerPanelScript;
    /// Lies over the button while it is locked.
    engine::Ref<engine::SceneObject> tintBar;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnVideoReady(const std::string& placement) override;
    void OnVideoStarted(const std::string& placement) override;
    void OnVideoFailed(const std::string& message) override;
    void OnVideoFinished(const std::string& placement, engine::VideoResult result) override;

    void SetReady(bool ready) const;
};

} // namespace game
