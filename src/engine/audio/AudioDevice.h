#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

#include <map>
#include <memory>

namespace engine {

class AudioSource;

/// The sound device: one voice for each source that can be heard.
class AudioDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void Start(const AudioSource& source, const AudioClip& clip, float fromSeconds, float gain);
    void Update(const AudioSource& source, float gain);
    void Stop(const AudioSource& source);

private:
    std::map<const AudioSource*, Voice> voices_;
};

} // namespace engine
