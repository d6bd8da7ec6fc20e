#pragma once

#include "engine/audio/WaveFile.h"

#include <cstddef>
#include <optional>

namespace engine {

/// What each ear is given of a mono clip at a pan as AudioSource's: the same power wherever it is.
struct EarGains {
    float left = 1;
    float right = 1;
};
EarGains GainsAt(float pan);

/// One sound on the device. Its file is read a little ahead of what is heard, so a long one takes no more memory.
class Voice {
public:
    /// PAN is as AudioSource's.
    Voice(WaveFile wave, float fromSeconds, float pan = 0);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Keeps it sounding; to be called every frame.
    void Feed(float gain, bool loop);

private:
    void DropPlayedBlocks() const;
    void QueueBlock(bool loop);

    WaveFile wave_;
    /// Set for a mono clip that is not in the middle, which is then played in stereo.
    std::optional<EarGains> ears_;
    std::size_t nextSample_;
    /// Zero when the device had no voice to spare.
    unsigned id_ = 0;
};

} // namespace engine
