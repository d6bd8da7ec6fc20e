/*
 * Provider reports are queued as closures and handed to the listeners later, when Step runs, while
 * requests go straight to the provider if one is set. Listeners are held by raw pointer beside a
 * reference to their owner, which is checked before each call.
 */
#include "engine/platform/RewardedVideos.h"

namespace engine {

void RewardedVideos::Initialise(const std::string& serviceId)
{
    if (provider_) {
        provider_->Initialise(serviceId);
    }
}

bool RewardedVideos::IsReady(const std::string& placement) const
{
    return provider_ && provider_->IsReady(placement);
}

void RewardedVideos::Show(const std::string& placement)
{
    if (IsReady(placement)) {
        provider_->Show(placement);
    }
}

void RewardedVideos::RemoveListener(const VideoListener& listener)
{
    // AddListener comes through here first, so registering twice leaves one entry. Entries whose
    // owner is gone are dropped too.
    std::erase_if(listeners_, [&](const Subscription& entry) { return !entry.owner || entry.listener == &listener; });
}

void RewardedVideos::ReportReady(const std::string& placement)
{
    // The placement is captured by copy, since the caller's string may be gone when Step runs the
    // report.
    reports_.emplace_back([=](VideoListener& listener) { listener.OnVideoReady(placement); });
}

void RewardedVideos::ReportStarted(const std::string& placement)
{
    reports_.emplace_back([=](VideoListener& listener) { listener.OnVideoStarted(placement); });
}

void RewardedVideos::ReportFailed(const std::string& message)
{
    reports_.emplace_back([=](VideoListener& listener) { listener.OnVideoFailed(message); });
}

void RewardedVideos::ReportFinished(const std::string& placement, VideoResult result)
{
    reports_.emplace_back([=](VideoListener& listener) { listener.OnVideoFinished(placement, result); });
}

void RewardedVideos::Step()
{
    // The queue is emptied before the first call, so a report made by a listener waits for the
    // next Step.
    for (const auto& report : std::exchange(reports_, {})) {
        // Going through a copy lets a listener add or remove listeners during the call.
        for (const Subscription& entry : std::vector(listeners_)) {
            if (entry.owner) {
                Guarded(entry.owner->Object(), [&] { report(*entry.listener); });
            }
        }
    }
}

} // namespace engine
