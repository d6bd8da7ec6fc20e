/*
 * Owns the OpenAL device and context, and plays each started source through a Voice that streams
 * its file. The context is kept only as OpenAL's current one, from which the destructor gets it
 * back. Start replaces a source's voice, Update must then feed it every frame, and Stop destroys
 * it. Voices are keyed by the source's address, so a source has to be stopped before it goes away.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    // Many sounds may start in one frame. The headroom holds most such sums, and the limiter catches the rest.
    constexpr float kHeadroomGain = 0.75f;
    constexpr std::array<ALCint, 3> kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, kAttributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, kHeadroomGain);
    return std::make_unique<AudioDevice>();
}

AudioDevice::~AudioDevice()
{
    // Voices release their OpenAL sources and buffers as they are destroyed, which needs the
    // context to be current still.
    voices_.clear();
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Start(const AudioSource& source, const AudioClip& clip, float fromSeconds, float gain)
{
    // Without this, try_emplace would keep the old voice and its old clip.
    Stop(source);
    // The clip's length has already reported a damaged file; here it only stays silent.
    try {
        if (std::optional<WaveFile> wave = WaveFile::Open(WaveFile::PathOfClip(clip.Name()))) {
            voices_.try_emplace(&source, std::move(*wave), fromSeconds, source.pan);
            // The first feed queues the opening blocks and sets the voice going.
            Update(source, gain);
        }
    } catch (const AssetError&) {
        Stop(source);
    }
}

void AudioDevice::Update(const AudioSource& source, float gain)
{
    const auto voice = voices_.find(&source);
    // A source whose file could not be opened has no voice, though the mixer goes on updating it.
    if (voice == voices_.end()) {
        return;
    }
    try {
        voice->second.Feed(gain, source.loop);
    } catch (const AssetError& error) {
        LogError("{}; it falls silent", error.what());
        // With the voice gone, later updates do nothing, so the error is logged once.
        voices_.erase(voice);
    }
}

void AudioDevice::Stop(const AudioSource& source)
{
    voices_.erase(&source);
}

} // namespace engine
