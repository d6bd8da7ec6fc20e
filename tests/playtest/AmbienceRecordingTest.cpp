#include "playtest/AmbienceRecording.h"

#include "engine/platform/Random.h"
#include "scenes/catalogues/Catalogues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace playtest {
namespace {

constexpr int kRate = AmbienceRecording::kRate;
constexpr float kMinute = 60;

/// Soft noise in both ears, and a chirp at each of the times, of that pitch.
std::vector<float> Chirps(const std::vector<std::pair<float, float>>& secondsAndHertz, float length)
{
    constexpr float kNoise = 0.01f;
    constexpr float kChirp = 0.2f;
    constexpr float kChirpSeconds = 0.3f;
    engine::Random random(7);
    std::vector<float> stereo(static_cast<std::size_t>(length * kRate) * 2);
    for (float& sample : stereo) {
        sample = random.Float(-kNoise, kNoise);
    }
    for (const auto& [at, hertz] : secondsAndHertz) {
        for (int frame = 0; frame < static_cast<int>(kChirpSeconds * kRate); ++frame) {
            const float time = static_cast<float>(frame) / kRate;
            const float sample = kChirp * std::sin(2 * std::numbers::pi_v<float> * hertz * time * (1 - time)) *
                                 std::sin(std::numbers::pi_v<float> * time / kChirpSeconds);
            const auto index = static_cast<std::size_t>(at * kRate + static_cast<float>(frame)) * 2;
            if (index + 1 < stereo.size()) {
                stereo[index] += sample;
                stereo[index + 1] += sample;
            }
        }
    }
    return stereo;
}

/// Soft noise in both ears, as loud at each second as the curve says, in decibels.
std::vector<float> Swelling(const std::function<float(float)>& decibelsAt, float length)
{
    constexpr float kNoise = 0.01f;
    engine::Random random(5);
    std::vector<float> stereo(static_cast<std::size_t>(length * kRate) * 2);
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        const float gain = kNoise * std::pow(10.0f, decibelsAt(static_cast<float>(frame) / kRate) / 20);
        stereo[frame * 2] = random.Float(-gain, gain);
        stereo[frame * 2 + 1] = random.Float(-gain, gain);
    }
    return stereo;
}

// The fault as it was heard: insects that swell every 4.6 seconds, against a bed that turns slowly and unevenly, once,
// twice and three times a minute.
TEST(AmbienceRecording, ASwellOnABeatPulses)
{
    constexpr float kLength = 3 * kMinute;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const auto beating = [](float at) { return 1.5f * std::sin(kTurn * at / 4.6f); };
    const Pulse beat = StrongestPulse(Swelling(beating, kLength), kRate);
    EXPECT_GT(beat.decibels, 2);
    EXPECT_NEAR(beat.everySeconds, 4.6f, 0.2f);
    const auto uneven = [](float at) {
        const float turns = at / kMinute;
        return 3 * std::sin(kTurn * turns + 1) + 2 * std::sin(2 * kTurn * turns + 4) + std::sin(3 * kTurn * turns + 2);
    };
    EXPECT_LT(StrongestPulse(Swelling(uneven, kLength), kRate).decibels, 1);
}

// The fault as it was heard: one call back every 2.7 seconds, against calls that differ and fall at random.
TEST(AmbienceRecording, AnIdenticalCallThatComesBackStandsOut)
{
    constexpr float kLength = 90;
    std::vector<std::pair<float, float>> looped;
    std::vector<std::pair<float, float>> scattered;
    engine::Random random(11);
    for (float at = 1; at < kLength; at += 2.7f) {
        looped.emplace_back(at, 3000);
        scattered.emplace_back(random.Float(0, kLength), random.Float(600, 5000));
    }
    const Repetition loop = MostRepeated(Chirps(looped, kLength), kRate);
    EXPECT_GT(loop.likeness, 0.8f);
    EXPECT_NEAR(std::remainder(loop.afterSeconds, 2.7f), 0, 0.5f);
    EXPECT_LT(MostRepeated(Chirps(scattered, kLength), kRate).likeness, 0.5f);
}

// Three minutes of every location's ambience as a battle plays it: nothing stands out twice alike within a minute,
// no band of the bed swells on a beat, the calls are spread over both ears, and the mix stays below full scale.
TEST(AmbienceRecording, NoLocationRepeatsAnEventWithinAMinute)
{
    constexpr float kBattle = 3 * kMinute;
    constexpr float kHighestPeak = 0.89f;
    constexpr float kDeepestPulse = 1.0f;
    for (const game::GameLocations& location : game::scenes::LocationCatalogue()) {
        SCOPED_TRACE(location.locationName);
        const AmbienceRecording recording =
            RecordAmbience({}, {.mission = 1, .location = location.locationName, .seconds = kBattle});
        EXPECT_EQ(recording.bed, location.locationSound);
        EXPECT_GT(recording.calls.size(), static_cast<std::size_t>(kBattle / 10));
        const Repetition repetition = MostRepeated(recording.samples, kRate);
        EXPECT_LT(repetition.likeness, 0.5f) << "after " << repetition.afterSeconds << " s";
        const Pulse pulse = StrongestPulse(BedAlone(recording), kRate);
        EXPECT_LT(pulse.decibels, kDeepestPulse) << "every " << pulse.everySeconds << " s";
        float peak = 0;
        for (const float sample : recording.samples) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_LT(peak, kHighestPeak);
    }
}

} // namespace
} // namespace playtest
