#pragma once

#include "engine/scene/World.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;
class AudioSource;

/// Mixes all audio sources (a service). Until the device is opened, or without one, the game plays in silence.
class AudioMixer : public System {
public:
    AudioMixer();
    ~AudioMixer() override;

    void OpenDevice();

    /// The volume of everything, from 0 to 1.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume) { listenerVolume_ = volume; }

    /// The level, in decibels, of the sources that name it. It starts at 0; -80 and less is silence.
    float Level(const std::string& name) const;
    void SetLevel(const std::string& name, float decibels) { levels_[name] = decibels; }

private:
    friend class AudioSource;

    void Step() override;
    void Silence(AudioSource& source);
    float Gain(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> device_;
    ActiveSet<AudioSource> sounding_;
    std::map<std::string, float> levels_;
    float listenerVolume_ = 1;
};

} // namespace engine
