/*
 * Each frame moves the playing sources on by unscaled time, then starts or feeds their voices at
 * their current gain. Sources add themselves to the set when they resume and leave it through
 * Silence. All of this but the device calls also happens without a device.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() : System(Phase::Layout) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice()
{
    device_ = AudioDevice::Open();
    if (!device_) {
        LogWarning("there is no sound device; playing in silence");
    }
}

float AudioMixer::Level(const std::string& name) const
{
    const auto level = levels_.find(name);
    // An unset level is 0 decibels, which is a factor of 1 and not silence.
    return level == levels_.end() ? 0 : level->second;
}

void AudioMixer::Step()
{
    sounding_.ForEach([this](AudioSource& source) {
        // A source not yet heard is held back for this frame, so that it starts exactly at its
        // position. A delay does count down, and ends at 0 in time to be heard in the same frame.
        if (source.audible_ || source.position_ < 0) {
            source.Advance(UnscaledFrameTime());
        }
        // Advancing may have stopped the source, or its delay may still be running.
        if (!source.IsPlaying() || source.position_ < 0) {
            return;
        }
        const bool starts = !std::exchange(source.audible_, true);
        if (device_ && starts) {
            device_->Start(source, source.playing_, source.position_, Gain(source));
        } else if (device_) {
            device_->Update(source, Gain(source));
        }
    });
}

void AudioMixer::Silence(AudioSource& source)
{
    sounding_.Remove(source);
    // Makes a resumed source start a new voice from where it was paused.
    source.audible_ = false;
    if (device_) {
        device_->Stop(source);
    }
}

float AudioMixer::Gain(const AudioSource& source) const
{
    constexpr float kSilentDecibels = -80;
    constexpr float kDecibelsPerTenfold = 20;
    const float decibels = Level(source.level);
    // For example, -20 decibels gives 0.1.
    const float level = decibels > kSilentDecibels ? std::pow(10.0f, decibels / kDecibelsPerTenfold) : 0;
    return std::clamp(listenerVolume_ * source.volume * level, 0.0f, 1.0f);
}

} // namespace engine
