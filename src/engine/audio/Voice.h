#pragma once

#include "engine/audio/WaveFile.h"

#include <cstddef>

namespace engine {

/// One sound on the device. Its file is read a little ahead of what is heard, so a long one takes no more memory.
class Voice {
public:
    Voice(WaveFile wave, float fromSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Keeps it sounding; to be called every frame.
    void Feed(float gain, bool loop);

private:
    void DropPlayedBlocks() const;
    void QueueBlock(bool loop);

    WaveFile wave_;
    std::size_t nextSample_;
    /// Zero when the device had no voice to spare.
    unsigned id_ = 0;
};

} // namespace engine
