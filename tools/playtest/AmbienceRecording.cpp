/*
 * Runs a battle, notes which bed and calls its ambience plays, then builds the sound again from
 * the clips' wave files instead of capturing the device. The mix is an interleaved stereo float
 * buffer that the other functions read: one writes it out as a WAVE file and fills the report, and
 * two measure it. Both measurements split the sound into frequency bands with the same filter and
 * reduce it to decibels per block of time. Repetition is then sought by comparing the blocks with
 * themselves some time later, and a pulse by fitting sine waves to the loudness.
 */
#include "playtest/AmbienceRecording.h"

#include "battle/flow/ActionManager.h"
#include "engine/audio/Voice.h"
#include "engine/audio/WaveFile.h"
#include "engine/scene/Time.h"
#include "playtest/Player.h"
#include "scenes/catalogues/Catalogues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <numeric>

namespace playtest {
namespace {

constexpr int kRate = AmbienceRecording::kRate;
constexpr std::size_t kChannels = 2;
// Reading divides by this and writing multiplies by it, so a lone bed at gain 1 comes out with the
// sample values it had. The one exception is -32768, which lands just below -1 and is clamped to
// -32767.
constexpr float kFullScale = 32767;

/// Adds the clip from the sample frame `at` on, looping it until the end if asked.
void Add(std::vector<float>& mix, const engine::AudioClip& clip, std::size_t at, engine::EarGains gains, bool loop)
{
    const auto wave = engine::WaveFile::Open(engine::WaveFile::PathOfClip(clip.Name()));
    // Frames are copied one to one with no resampling, so a clip of another rate would play at the
    // wrong pitch and speed.
    if (!wave || wave->SampleRate() != kRate) {
        throw Failure("cannot mix " + clip.Name());
    }
    const std::vector<std::int16_t> samples = wave->ReadSamples();
    const auto channels = static_cast<std::size_t>(wave->Channels());
    const std::size_t frames = samples.size() / channels;
    // The end of the mix cuts off whatever runs past it, and a start beyond the end adds nothing.
    // Sums are not limited here and may exceed 1.
    for (std::size_t frame = 0; at + frame < mix.size() / kChannels && (loop || frame < frames); ++frame) {
        const std::size_t read = (frame % frames) * channels;
        const float left = static_cast<float>(samples[read]) / kFullScale;
        const float right = channels == 1 ? left : static_cast<float>(samples[read + 1]) / kFullScale;
        mix[(at + frame) * kChannels] += left * gains.left;
        mix[(at + frame) * kChannels + 1] += right * gains.right;
    }
}

// Writes the lowest byte first, as WAVE files need on any machine: 32000 in four bytes becomes 00
// 7d 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    constexpr int kBitsPerByte = 8;
    constexpr std::uint32_t kByte = 0xff;
    for (int byte = 0; byte < bytes; ++byte) {
        out.put(static_cast<char>((value >> (kBitsPerByte * byte)) & kByte));
    }
}

/// One band of the spectrum: a band-pass filter of constant peak gain.
class Band {
public:
    // At 8000 Hz and a rate of 32000, turn is a quarter circle, so alpha is 0.25, b0_ 0.2, a1_
    // about 0 and a2_ 0.6. The gain at the centre is then 0.2 * 2 / (1 - 0.6) = 1, and it is 1 at
    // the centre of the other bands too, which keeps their levels comparable.
    Band(float centre, int rate)
    {
        constexpr float kWidth = 0.25f;
        const float turn = 2 * std::numbers::pi_v<float> * centre / static_cast<float>(rate);
        const float alpha = std::sin(turn) * kWidth;
        const float norm = 1 + alpha;
        b0_ = alpha / norm;
        a1_ = -2 * std::cos(turn) / norm;
        a2_ = (1 - alpha) / norm;
    }

    // The output depends on the two samples before, so one object must be fed one signal, in order
    // and without gaps.
    float operator()(float in)
    {
        const float out = b0_ * (in - in2_) - a1_ * out1_ - a2_ * out2_;
        in2_ = in1_, in1_ = in;
        out2_ = out1_, out1_ = out;
        return out;
    }

private:
    float b0_ = 0, a1_ = 0, a2_ = 0;
    float in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

/// By band and block: how sharply something began in each half second, as the steepest rise in decibels from one
/// moment to the next, above that of the seconds around it. Taking the steepest of a block makes a steady pulse, such
/// as a cricket's, look steady.
std::vector<std::vector<float>> StandingOut(std::span<const float> stereo, int rate)
{
    constexpr std::array kCentres{200.0f, 350.0f, 600.0f, 1000.0f, 1700.0f, 2900.0f, 5000.0f, 8000.0f};
    constexpr float kMomentSeconds = 0.02f;
    constexpr int kMomentsPerBlock = 25;
    constexpr int kBlocksAround = 4;
    constexpr float kSilence = 1e-10f;
    // At 32000 Hz a moment is 640 frames, and 25 of them make a block of 16000 frames, half a
    // second.
    const auto moment = static_cast<std::size_t>(kMomentSeconds * static_cast<float>(rate));
    std::vector<std::vector<float>> bands;
    for (const float centre : kCentres) {
        Band band(centre, rate);
        std::vector<float> blocks;
        float steepest = 0;
        float level = 0;
        float energy = 0;
        for (std::size_t frame = 0; frame < stereo.size() / kChannels; ++frame) {
            const float sample = band((stereo[frame * kChannels] + stereo[frame * kChannels + 1]) / 2);
            energy += sample * sample;
            if ((frame + 1) % moment == 0) {
                // The small addend keeps the logarithm finite and puts digital silence at -100 dB,
                // which also bounds the rise out of it.
                const float now = 10 * std::log10(energy / static_cast<float>(moment) + kSilence);
                // The first moment has nothing before it to rise from and counts as 0. Falls never
                // count, since steepest starts each block at 0.
                steepest = std::max(steepest, frame < moment ? 0 : now - level);
                level = now;
                energy = 0;
            }
            if ((frame + 1) % (moment * kMomentsPerBlock) == 0) {
                // Only steepest starts afresh here. The level carries over, so a rise across the
                // border counts in the later block. A last part shorter than a block is dropped.
                blocks.push_back(std::exchange(steepest, 0.0f));
            }
        }
        std::vector<float> out(blocks.size());
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            // The window holds the block itself and up to four on either side, fewer at the ends.
            // A lone rise of 12 dB among eight of 3 dB has a mean of 4 around it and keeps 8,
            // while an even run of 3 dB comes out as 0.
            const std::size_t from = block < kBlocksAround ? 0 : block - kBlocksAround;
            const std::size_t to = std::min(blocks.size(), block + kBlocksAround + 1);
            float around = 0;
            for (std::size_t other = from; other < to; ++other) {
                around += blocks[other];
            }
            out[block] = std::max(0.0f, blocks[block] - around / static_cast<float>(to - from));
        }
        bands.push_back(std::move(out));
    }
    return bands;
}

} // namespace

AmbienceRecording RecordAmbience(const RunOptions& options, const AmbienceOptions& ambience)
{
    Player player(options);
    player.StartIn("MissionScene", ambience.mission);
    game::Ambience& playing = *game::ActionManager::Instance->ambience;
    // The bed must be running before it is replaced or its clip is read below.
    player.Until([&playing] { return playing.bed->IsPlaying(); }, "the ambience");
    if (!ambience.location.empty()) {
        const auto& locations = game::scenes::LocationCatalogue();
        const auto location = std::ranges::find(locations, ambience.location, &game::GameLocations::locationName);
        if (location == locations.end()) {
            throw Failure("there is no location " + ambience.location);
        }
        playing.Play(*location);
    }
    // Read after any change of location, so that the mix gets the bed that is really playing. The
    // clock for the calls starts here as well.
    AmbienceRecording recording{.bed = playing.bed->clip};
    const double start = engine::UnscaledTime();
    playing.onCall = [&recording, start](const game::AmbientCall& call) {
        recording.calls.push_back({engine::UnscaledTime() - start, call});
    };
    player.Wait(ambience.seconds);
    // The callback holds a reference to the local recording, so it is taken off before the
    // function returns.
    playing.onCall = nullptr;

    // Frames are made whole before the doubling, so left and right stay paired. 180 seconds give
    // 5,760,000 frames and twice as many samples.
    recording.samples.resize(static_cast<std::size_t>(ambience.seconds * kRate) * kChannels);
    Add(recording.samples, recording.bed, 0, {1, 1}, true);
    for (const HeardCall& heard : recording.calls) {
        const engine::EarGains place = engine::GainsAt(heard.call.pan);
        // The noted time becomes a start frame: a call at 2.5 seconds begins at frame 80000.
        Add(recording.samples, heard.call.clip, static_cast<std::size_t>(heard.at * kRate),
            {place.left * heard.call.volume, place.right * heard.call.volume}, false);
    }
    return recording;
}

std::vector<float> BedAlone(const AmbienceRecording& recording)
{
    std::vector<float> bed(recording.samples.size());
    Add(bed, recording.bed, 0, {1, 1}, true);
    return bed;
}

void WriteAmbience(const AmbienceRecording& recording, const std::filesystem::path& file, Report& report)
{
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kHeaderBytes = 20 + kFormatBytes;
    constexpr std::uint32_t kBytesPerSample = 2;
    constexpr std::uint32_t kWholeSamples = 1;
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(recording.samples.size() * kBytesPerSample);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is 36 bytes of header plus the data.
    Put(out, kHeaderBytes + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, kFormatBytes, 4);
    Put(out, kWholeSamples, 2);
    Put(out, kChannels, 2);
    Put(out, kRate, 4);
    Put(out, kRate * kChannels * kBytesPerSample, 4);
    Put(out, kChannels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float sample : recording.samples) {
        // Overlapping sounds can add up beyond full scale, and without the clamp they would wrap
        // round to the opposite sign. 0.5 becomes 16384.
        const auto whole = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
        Put(out, static_cast<std::uint16_t>(whole), 2);
    }
    // A stream that could not be opened stays failed through the writes, so this also catches a
    // path that cannot be created.
    if (!out) {
        throw Failure("cannot write " + file.string());
    }

    constexpr double kHundredths = 100;
    const auto round = [](double value) { return std::round(value * kHundredths) / kHundredths; };
    report["bed"] = recording.bed.Name();
    report["calls"] = Report::array();
    for (const HeardCall& heard : recording.calls) {
        report["calls"].push_back(
            {round(heard.at), heard.call.clip.Name(), round(heard.call.pan), round(heard.call.volume)});
    }
    const Repetition repetition = MostRepeated(recording.samples, kRate);
    report["repetition"] = {{"likeness", round(repetition.likeness)}, {"afterSeconds", round(repetition.afterSeconds)}};
    const Pulse pulse = StrongestPulse(BedAlone(recording), kRate);
    report["pulse"] = {{"decibels", round(pulse.decibels)}, {"everySeconds", round(pulse.everySeconds)}};
}

Repetition MostRepeated(std::span<const float> stereo, int rate)
{
    constexpr float kBlockSeconds = 0.5f;
    // A call may echo or repeat a note within itself for up to this long.
    constexpr std::size_t kShortestLag = 4;
    constexpr float kLongestLag = 59.5f;
    const std::vector<std::vector<float>> bands = StandingOut(stereo, rate);
    const std::size_t blocks = bands.front().size();
    Repetition most;
    // Lags run from 4 blocks, 2 seconds, to 119 blocks, 59.5 seconds. A recording of fewer than
    // five blocks has no lag to try and yields a likeness of 0.
    for (std::size_t lag = kShortestLag; lag < blocks && static_cast<float>(lag) * kBlockSeconds <= kLongestLag;
         ++lag) {
        double both = 0;
        double early = 0;
        double late = 0;
        for (const std::vector<float>& band : bands) {
            for (std::size_t block = 0; block + lag < blocks; ++block) {
                both += band[block] * band[block + lag];
                early += band[block] * band[block];
                late += band[block + lag] * band[block + lag];
            }
        }
        // Dividing by the energy of both overlapping stretches makes short and long overlaps
        // comparable. The blocks are never negative, so the result lies between 0 and 1; a stretch
        // where nothing stands out gives 0 rather than a division by zero.
        const auto likeness = static_cast<float>(early > 0 && late > 0 ? both / std::sqrt(early * late) : 0);
        // Of equal likenesses the shortest lag wins.
        if (likeness > most.likeness) {
            most = {likeness, static_cast<float>(lag) * kBlockSeconds};
        }
    }
    return most;
}

Pulse StrongestPulse(std::span<const float> stereo, int rate)
{
    constexpr std::array kCentres{250.0f, 600.0f, 1400.0f, 3000.0f, 6000.0f};
    constexpr float kBlockSeconds = 0.25f;
    constexpr float kShortest = 2;
    constexpr float kLongest = 15;
    // Quieter bands hold only the rounding of the samples.
    constexpr double kInaudible = -85;
    constexpr double kSilence = 1e-12;
    const auto block = static_cast<std::size_t>(kBlockSeconds * static_cast<float>(rate));
    const std::size_t blocks = stereo.size() / kChannels / block;
    const double length = static_cast<double>(blocks) * kBlockSeconds;
    Pulse strongest;
    for (const float centre : kCentres) {
        Band band(centre, rate);
        // The filter runs on across blocks, so only the energy restarts with each of them.
        std::vector<double> loudness(blocks);
        for (std::size_t at = 0; at < blocks; ++at) {
            double energy = 0;
            for (std::size_t frame = at * block; frame < (at + 1) * block; ++frame) {
                const float sample = band((stereo[frame * kChannels] + stereo[frame * kChannels + 1]) / 2);
                energy += static_cast<double>(sample) * sample;
            }
            loudness[at] = 10 * std::log10(energy / static_cast<double>(block) + kSilence);
        }
        const double mean = std::accumulate(loudness.begin(), loudness.end(), 0.0) / static_cast<double>(blocks);
        // The mean is taken over decibels, with silent blocks counting as -120.
        if (mean < kInaudible) {
            continue;
        }
        // Each whole number of turns over the recording, as one term of its Fourier series.
        for (auto turns = static_cast<std::size_t>(std::ceil(length / kLongest)); length / turns >= kShortest;
             ++turns) {
            double cosine = 0;
            double sine = 0;
            for (std::size_t at = 0; at < blocks; ++at) {
                const double phase = 2 * std::numbers::pi * static_cast<double>(turns * at) / blocks;
                cosine += (loudness[at] - mean) * std::cos(phase);
                sine += (loudness[at] - mean) * std::sin(phase);
            }
            // The sums grow to half the block count times the amplitude, so 2 / blocks gives the
            // amplitude and 4 / blocks the distance from trough to crest. A swing of 3 dB either
            // way over 720 blocks sums to 1080 and yields 6 dB.
            const auto decibels = static_cast<float>(4 * std::hypot(cosine, sine) / static_cast<double>(blocks));
            if (decibels > strongest.decibels) {
                strongest = {decibels, static_cast<float>(length / static_cast<double>(turns))};
            }
        }
    }
    return strongest;
}

} // namespace playtest
