#pragma once

#include "core/Ambience.h"
#include "playtest/Report.h"
#include "playtest/RunOptions.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace playtest {

struct AmbienceOptions {
    int mission = 1;
    /// Played in the mission's battle in place of its own; empty for its own.
    std::string location;
    float seconds = 180;
};

struct HeardCall {
    /// Seconds after the bed began.
    double at = 0;
    game::AmbientCall call;
};

/// What a battle's ambience sent to the device: the bed and every call at its time, place and level.
struct AmbienceRecording {
    static constexpr int kRate = 32'000;

    engine::AudioClip bed;
    std::vector<HeardCall> calls;
    /// Stereo, interleaved, at kRate.
    std::vector<float> samples;
};

/// Plays the mission's battle for that long and mixes what its ambience plays. The same seed gives the same mix.
AmbienceRecording RecordAmbience(const RunOptions& options, const AmbienceOptions& ambience);
/// Its bed alone, looped as long as the recording.
std::vector<float> BedAlone(const AmbienceRecording& recording);
/// As a stereo WAVE file of 16 bits, with the calls in the report.
void WriteAmbience(const AmbienceRecording& recording, const std::filesystem::path& file, Report& report);

/// How much of what stands out of a recording (calls, knocks, waves) comes back alike after some time: 1 for a loop
/// played twice, near 0 for things that never return. Steady swells of the background do not count.
struct Repetition {
    float likeness = 0;
    float afterSeconds = 0;
};
/// The likest return after two seconds and before a minute.
Repetition MostRepeated(std::span<const float> stereo, int rate);

/// A steady rise and fall of the loudness in one band of a recording, which a listener hears as a pulse.
struct Pulse {
    /// From trough to crest.
    float decibels = 0;
    float everySeconds = 0;
};
/// The deepest pulse of any band, coming back every two to fifteen seconds. Calls, which fall at random, blur it; it is
/// meant for a bed alone.
Pulse StrongestPulse(std::span<const float> stereo, int rate);

} // namespace playtest
