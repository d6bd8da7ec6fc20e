/*
 * Plays clips through Voice into memory and measures what is heard. Recorder supplies a loopback
 * device and makes its context current, so it has to exist before any voice or source and outlive
 * it. Looped clips are compared sample by sample with a splice made beforehand, and panned ones by
 * the energy in each ear. The macro must be defined before alext.h is included, which then
 * declares the extension functions called here.
 */
#define AL_ALEXT_PROTOTYPES

#include "engine/audio/Voice.h"

#include "engine/platform/Assets.h"
#include "engine/scene/Time.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>

namespace engine {
namespace {

// The length of a recording. It has to exceed the longest time left before a clip's end, 3 seconds
// below, or the seam would not be heard.
constexpr int kSeconds = 4;

/// A sound device that mixes into memory. Its rate is not that of the clips, as is usual.
class Recorder {
public:
    Recorder() { alcMakeContextCurrent(context_.get()); }
    // Runs before the members are destroyed, so the context is no longer current when it is
    // destroyed.
    ~Recorder() { alcMakeContextCurrent(nullptr); }

    std::vector<float> Record(const std::function<void()>& everyFrame) const
    {
        // Has to divide the rate evenly: the buffer is filled in steps of this size, and a
        // remainder would make the last call write past its end.
        constexpr int kPerFrame = kRate / kFramesPerSecond;
        std::vector<float> heard(kChannels * kRate * kSeconds);
        for (std::size_t done = 0; done < heard.size(); done += kChannels * kPerFrame) {
            // Called before the samples are rendered, so that a voice has data queued for the
            // frame.
            everyFrame();
            alcRenderSamplesSOFT(device_.get(), &heard.at(done), kPerFrame);
        }
        return heard;
    }

private:
    static constexpr int kRate = 48'000;
    static constexpr std::size_t kChannels = 2;
    // Pairs of attribute and value, ended by a zero.
    static constexpr std::array<ALCint, 7> kFormat{
        ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};

    // Declared before the context, so that it is closed after the context is destroyed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{alcLoopbackOpenDeviceSOFT(nullptr), &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{alcCreateContext(device_.get(), kFormat.data()),
                                                                       &alcDestroyContext};
};

std::vector<float> HearLooping(const WaveFile& wave, float fromSeconds)
{
    const Recorder recorder;
    Voice voice(wave, fromSeconds);
    return recorder.Record([&voice] { voice.Feed(1, true); });
}

/// The clip's end and its beginning, joined beforehand and played in one piece.
std::vector<float> HearSpliced(const WaveFile& wave, float fromSeconds)
{
    std::vector<std::int16_t> samples = wave.ReadSamples(wave.SampleAt(fromSeconds));
    std::ranges::copy(wave.ReadSamples(0, wave.SampleAt(kSeconds)), std::back_inserter(samples));

    const Recorder recorder;
    ALuint buffer = 0;
    ALuint source = 0;
    alGenBuffers(1, &buffer);
    // The format is fixed, so the clip must be 16-bit stereo. The size is in bytes, not samples.
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 wave.SampleRate());
    alGenSources(1, &source);
    alSourceQueueBuffers(source, 1, &buffer);
    alSourcePlay(source);
    std::vector<float> heard = recorder.Record([] {});
    // The source goes first, because a buffer still queued on a source cannot be deleted.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    return heard;
}

TEST(Voice, MusicAndAmbienceStartOverWithoutAGapOrAClick)
{
    // One step of a 16-bit sample.
    constexpr float kSmallestStep = 1.0f / 32768;
    for (const char* folder : {"music", "ambience"}) {
        for (const auto& file : std::filesystem::directory_iterator(ProgramDataFolder() / "audio" / folder)) {
            const WaveFile wave = WaveFile::Open(file.path()).value();
            // The seam falls between two blocks, and then inside one.
            for (const float secondsLeft : {3.0f, 1.5f}) {
                const std::vector<float> looped = HearLooping(wave, wave.Seconds() - secondsLeft);
                const std::vector<float> spliced = HearSpliced(wave, wave.Seconds() - secondsLeft);
                float largestError = 0;
                for (std::size_t sample = 0; sample < looped.size(); ++sample) {
                    largestError = std::max(largestError, std::abs(looped[sample] - spliced[sample]));
                }
                // Two silent recordings would agree as well, so something has to be heard.
                EXPECT_GT(std::ranges::max(looped), kSmallestStep) << file.path();
                EXPECT_LT(largestError, kSmallestStep) << file.path() << ", " << secondsLeft << " s before its end";
            }
        }
    }
}

// A mono clip is placed by its pan alone, with the balance that GainsAt gives and a recording of the game relies on.
TEST(Voice, AMonoClipIsHeardWhereItsPanPlacesIt)
{
    const WaveFile wave = WaveFile::Open(WaveFile::PathOfClip("calls/beach_breaker_1")).value();
    ASSERT_EQ(wave.Channels(), 1);
    for (const float pan : {-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.4f, 0.85f, 1.0f}) {
        SCOPED_TRACE(pan);
        const Recorder recorder;
        Voice voice(wave, 0, pan);
        const std::vector<float> heard = recorder.Record([&voice] { voice.Feed(1, false); });
        double left = 0;
        double right = 0;
        // Left and right samples alternate; their squares are summed for each ear.
        for (std::size_t frame = 0; frame + 1 < heard.size(); frame += 2) {
            left += heard[frame] * heard[frame];
            right += heard[frame + 1] * heard[frame + 1];
        }
        const EarGains mixed = GainsAt(pan);
        // Dividing by the root of the whole energy removes the clip's loudness. Equal sums give
        // about 0.707 for each ear.
        const double both = std::sqrt(left + right);
        EXPECT_NEAR(std::sqrt(left) / both, mixed.left, 0.05);
        EXPECT_NEAR(std::sqrt(right) / both, mixed.right, 0.05);
    }
}

} // namespace
} // namespace engine
