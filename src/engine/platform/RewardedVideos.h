#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class VideoResult { Failed, Skipped, Finished };

/// Hears about rewarded videos. Only components listen.
class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void OnVideoReady(const std::string& /*placement*/) {}
    virtual void OnVideoStarted(const std::string& /*placement*/) {}
    virtual void OnVideoFailed(const std::string& /*message*/) {}
    virtual void OnVideoFinished(const std::string& /*placement*/, VideoResult /*result*/) {}
};

/// Whatever really shows the videos. It tells RewardedVideos what becomes of them.
class VideoProvider {
public:
    virtual ~VideoProvider() = default;

    /// May be called again and again.
    virtual void Initialise(const std::string& serviceId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

/// The game's side of the rewarded-video service (a service). Without a provider no video is ever ready.
/// Reports reach the listeners at the start of the next frame, each going to those registered when it began.
class RewardedVideos : public System {
public:
    RewardedVideos() : System(Phase::Services) {}

    void SetProvider(std::unique_ptr<VideoProvider> provider) { provider_ = std::move(provider); }

    void Initialise(const std::string& serviceId);
    bool IsReady(const std::string& placement) const;
    /// Ignored unless a video is ready.
    void Show(const std::string& placement);

    template <class T>
    void AddListener(T& listener)
    {
        RemoveListener(listener);
        listeners_.push_back({listener, &listener});
    }
    void RemoveListener(const VideoListener& listener);

    void ReportReady(const std::string& placement);
    void ReportStarted(const std::string& placement);
    void ReportFailed(const std::string& message);
    void ReportFinished(const std::string& placement, VideoResult result);

private:
    struct Subscription {
        Ref<Component> owner;
        VideoListener* listener;
    };

    void Step() override;

    std::unique_ptr<VideoProvider> provider_;
    std::vector<Subscription> listeners_;
    std::vector<std::function<void(VideoListener&)>> reports_;
};

} // namespace engine
