#pragma once

#include "core/GameLocations.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace game {

/// One call of a location, as it is to be heard.
struct AmbientCall {
    engine::AudioClip clip;
    /// As AudioSource's.
    float pan = 0;
    float volume = 1;
};

/// When, where and how loud a location's calls sound over its bed. No call sounds again within a minute of its start,
/// and between them they fill about three quarters of each minute.
class AmbienceSchedule {
public:
    static constexpr float kSecondsBeforeARepeat = 60;

    AmbienceSchedule(std::vector<engine::AudioClip> calls, engine::Random& random);

    /// Moves on by that much time. `canSound` says whether a call could be heard now; while it cannot, a call that is
    /// due waits. Gives the call that starts now, if any.
    std::optional<AmbientCall> Advance(float seconds, bool canSound = true);

private:
    void DrawGap();

    std::vector<engine::AudioClip> calls_;
    /// By call: when it last started, or never.
    std::vector<std::optional<float>> started_;
    engine::Random* random_;
    float now_ = 0;
    float due_ = 0;
};

/// Plays a location's bed, and its calls at random times and places over it, on the decoration's random numbers.
class Ambience : public engine::Behaviour {
public:
    /// As many calls as may overlap; a call that finds them all busy waits.
    static constexpr std::size_t kCallVoices = 3;

    engine::Ref<engine::AudioSource> bed;
    std::array<engine::Ref<engine::AudioSource>, kCallVoices> callSources;
    /// Told of every call as it starts, for recording the ambience.
    std::function<void(const AmbientCall&)> onCall;

    void Play(const GameLocations& location);

private:
    void OnFrame() override;
    void OnDeactivate() override { schedule_.reset(); }
    engine::AudioSource* FreeCallSource() const;

    std::optional<AmbienceSchedule> schedule_;
};

} // namespace game
