#include "core/Ambience.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The mean gap between two calls, as a part of the time that a call waits before it may sound again, over the number
/// of calls. Above one, most calls are free to sound whenever one is due.
constexpr float kGapOverFairShare = 1.3f;
/// The gap is drawn between these parts of its mean.
constexpr float kShortestGap = 0.4f;
constexpr float kLongestGap = 1.6f;
constexpr float kWidestPan = 0.85f;
/// The farthest call is this much softer than the nearest, in decibels.
constexpr float kFarthest = -7;
constexpr float kDecibelsPerTenfold = 20;

} // namespace

AmbienceSchedule::AmbienceSchedule(std::vector<engine::AudioClip> calls, engine::Random& random)
    : calls_(std::move(calls)), started_(calls_.size()), random_(&random)
{
    DrawGap();
}

void AmbienceSchedule::DrawGap()
{
    if (calls_.empty()) {
        return;
    }
    const float mean = kGapOverFairShare * kSecondsBeforeARepeat / static_cast<float>(calls_.size());
    due_ = now_ + mean * random_->Float(kShortestGap, kLongestGap);
}

std::optional<AmbientCall> AmbienceSchedule::Advance(float seconds, bool canSound)
{
    now_ += seconds;
    if (calls_.empty() || now_ < due_ || !canSound) {
        return std::nullopt;
    }
    std::vector<std::size_t> free;
    for (std::size_t call = 0; call < calls_.size(); ++call) {
        if (!started_[call] || now_ - *started_[call] >= kSecondsBeforeARepeat) {
            free.push_back(call);
        }
    }
    if (free.empty()) {
        return std::nullopt;
    }
    const std::size_t call = free.at(random_->Int(0, static_cast<int>(free.size())));
    started_[call] = now_;
    const float pan = random_->Float(-kWidestPan, kWidestPan);
    const float volume = std::pow(10.0f, random_->Float(kFarthest, 0) / kDecibelsPerTenfold);
    DrawGap();
    return AmbientCall{calls_[call], pan, volume};
}

void Ambience::Play(const GameLocations& location)
{
    bed->Play(location.locationSound);
    schedule_.emplace(location.calls, engine::DecorationRandom());
}

engine::AudioSource* Ambience::FreeCallSource() const
{
    const auto free = std::ranges::find_if(callSources, [](const auto& source) { return !source->IsPlaying(); });
    return free == callSources.end() ? nullptr : &**free;
}

void Ambience::OnFrame()
{
    if (!schedule_) {
        return;
    }
    engine::AudioSource* source = FreeCallSource();
    const std::optional<AmbientCall> call = schedule_->Advance(engine::UnscaledFrameTime(), source != nullptr);
    if (!call) {
        return;
    }
    source->pan = call->pan;
    source->volume = call->volume;
    source->Play(call->clip);
    if (onCall) {
        onCall(*call);
    }
}

} // namespace game
