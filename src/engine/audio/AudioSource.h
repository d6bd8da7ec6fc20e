#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {

/// Plays one clip at a time, on unscaled time. Going inactive stops it, and an inactive source plays nothing.
/// The frame clock, not the device, decides whether it is playing, so a silent run is the same run.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip firstClip) : clip(std::move(firstClip)) {}

    /// What the next Play() plays.
    AudioClip clip;
    bool loop = false;
    bool playOnActivate = false;
    float volume = 1;
    /// Where it is heard, from -1 (left) to 1 (right). A stereo clip is heard as it was made, wherever this is.
    float pan = 0;
    /// The mixer level that it goes through, if any.
    std::string level;

    /// Starts from the beginning, cutting off what was playing.
    void Play() { PlayDelayed(0); }
    void Play(AudioClip newClip);
    void PlayDelayed(float seconds);
    void Stop();
    void StopAfter(float seconds) { secondsToStop_ = seconds; }
    void Pause();
    /// A source that was not paused in mid-clip stays as it is.
    void Resume();

    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float PlayTime() const;

private:
    friend class AudioMixer;

    enum class State { Stopped, Playing, Paused };

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void Advance(float seconds);

    State state_ = State::Stopped;
    AudioClip playing_;
    float length_ = 0;
    /// Negative during a delay.
    float position_ = 0;
    std::optional<float> secondsToStop_;
    bool audible_ = false;
};

} // namespace engine
