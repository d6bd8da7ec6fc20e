#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/WaveFile.h"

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
    for (const auto& [source, voice] : voices_) {
        alDeleteSources(1, &voice);
    }
    for (const auto& [name, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Start(const AudioSource& source, const AudioClip& clip, float fromSeconds, float gain)
{
    Stop(source);
    const ALuint buffer = BufferOf(clip);
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) {
        return;
    }
    voices_[&source] = voice;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    Update(source, gain);
    alSourcePlay(voice);
}

void AudioDevice::Update(const AudioSource& source, float gain)
{
    if (const auto voice = voices_.find(&source); voice != voices_.end()) {
        alSourcef(voice->second, AL_GAIN, gain);
        alSourcei(voice->second, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioDevice::Stop(const AudioSource& source)
{
    if (const auto voice = voices_.extract(&source)) {
        alDeleteSources(1, &voice.mapped());
    }
}

unsigned AudioDevice::BufferOf(const AudioClip& clip)
{
    const auto [entry, isNew] = buffers_.try_emplace(clip.Name(), 0);
    if (const auto wave = isNew ? WaveFile::Open(WaveFile::PathOfClip(clip.Name())) : std::nullopt) {
        const std::vector<std::int16_t> samples = wave->ReadSamples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, wave->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])), wave->SampleRate());
    }
    return entry->second;
}

} // namespace engine
