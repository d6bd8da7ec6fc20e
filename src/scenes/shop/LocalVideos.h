#pragma once

#include "engine/platform/RewardedVideos.h"

namespace game::scenes {

/// Stands in for an advertising service. Its one "video" is the title picture with a countdown, which can be skipped
/// for no reward.
class LocalVideos final : public engine::VideoProvider {
public:
    void Initialise(const std::string& serviceId) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

private:
    void End(engine::VideoResult result);

    bool initialised_ = false;
    /// Empty while nothing plays.
    engine::Ref<engine::SceneObject> screen_;
};

} // namespace game::scenes
