#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Blocks are a second long. This many outlast the slowest frame.
constexpr int kBlocksAhead = 3;

int Ask(ALuint voice, ALenum question)
{
    ALint answer = 0;
    alGetSourcei(voice, question, &answer);
    return answer;
}

} // namespace

EarGains GainsAt(float pan)
{
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    return {std::cos(angle), std::sin(angle)};
}

Voice::Voice(WaveFile wave, float fromSeconds, float pan)
    : wave_(std::move(wave)), nextSample_(wave_.SampleAt(fromSeconds))
{
    alGenSources(1, &id_);
    // The device would place a mono clip by a law of its own; this one is known, so a recording can match it.
    if (pan != 0 && wave_.Channels() == 1) {
        ears_ = GainsAt(pan);
    }
}

Voice::~Voice()
{
    if (id_ != 0) {
        alSourceStop(id_);
        DropPlayedBlocks();
        alDeleteSources(1, &id_);
    }
}

void Voice::Feed(float gain, bool loop)
{
    if (id_ == 0) {
        return;
    }
    alSourcef(id_, AL_GAIN, gain);
    // Asked first: a voice that runs dry later in this call would otherwise play its last block again.
    const bool isSilent = Ask(id_, AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayedBlocks();
    int queued = Ask(id_, AL_BUFFERS_QUEUED);
    for (; queued < kBlocksAhead && (loop || nextSample_ < wave_.SampleCount()); ++queued) {
        QueueBlock(loop);
    }
    if (isSilent && queued > 0) {
        alSourcePlay(id_);
    }
}

void Voice::DropPlayedBlocks() const
{
    for (int played = Ask(id_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint block = 0;
        alSourceUnqueueBuffers(id_, 1, &block);
        alDeleteBuffers(1, &block);
    }
}

void Voice::QueueBlock(bool loop)
{
    const std::size_t length = wave_.SampleAt(1);
    std::vector<std::int16_t> samples;
    do {
        nextSample_ %= wave_.SampleCount();
        const std::vector<std::int16_t> more = wave_.ReadSamples(nextSample_, length - samples.size());
        samples.insert(samples.end(), more.begin(), more.end());
        nextSample_ += more.size();
    } while (loop && samples.size() < length);

    if (ears_) {
        std::vector<std::int16_t> placed(samples.size() * 2);
        for (std::size_t sample = 0; sample < samples.size(); ++sample) {
            placed[sample * 2] = static_cast<std::int16_t>(std::lround(samples[sample] * ears_->left));
            placed[sample * 2 + 1] = static_cast<std::int16_t>(std::lround(samples[sample] * ears_->right));
        }
        samples = std::move(placed);
    }
    ALuint block = 0;
    alGenBuffers(1, &block);
    alBufferData(block, wave_.Channels() == 1 && !ears_ ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), wave_.SampleRate());
    alSourceQueueBuffers(id_, 1, &block);
}

} // namespace engine
