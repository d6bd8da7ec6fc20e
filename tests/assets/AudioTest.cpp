/*
 * Checks the sound files behind the clips that the game names. NamedClips() gathers the names from
 * the sources, the catalogue files and the calls of each location, and the test opens the wave
 * file of each. A clip has to exist, peak within a set range of loudness and run from its end into
 * its start without a click.
 */
#include "core/GameLocations.h"
#include "engine/audio/WaveFile.h"
#include "engine/platform/Assets.h"
#include "scenes/catalogues/Catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

/// The first group of the pattern, from every line under the folder that holds the hint.
void Collect(const fs::path& folder, std::string_view hint, const std::regex& pattern, std::set<std::string>& names)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            if (line.find(hint) == std::string::npos) {
                continue;
            }
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                names.insert(match->str(1));
            }
        }
    }
}

std::set<std::string> NamedClips()
{
    // The canonical path has its links resolved, so its parent is the folder where the real assets
    // lie beside "src".
    const fs::path assets = fs::canonical(engine::ProgramDataFolder() / "assets");
    std::set<std::string> names;
    Collect(assets.parent_path() / "src", "AudioClip", std::regex(R"re(AudioClip\("([\w/]+)"\))re"), names);
    // Sources that pass a record's field to AudioClip show no literal name to the first pattern,
    // so those names are read from the catalogues.
    Collect(assets / "catalogues", "/", std::regex(R"(\b(?:shot|tail|ambience): ([\w/]+))"), names);
    for (const game::GameLocations& location : game::scenes::LocationCatalogue()) {
        for (const engine::AudioClip& call : location.calls) {
            names.insert(call.Name());
        }
    }
    return names;
}

// Loudness relative to full scale: 16384 gives about -6 dB, and 0 gives minus infinity, which
// fails the lower limit.
float Decibels(int sample)
{
    return 20 * std::log10(static_cast<float>(sample) / 32768);
}

/// Whether the step from a channel's last sample to its first is out of keeping with the steps on both sides of it.
bool JumpsAtSeam(const std::vector<std::int16_t>& samples, std::size_t channels, std::size_t channel)
{
    constexpr std::size_t kNeighbours = 32;
    constexpr int kInaudibleStep = 16;
    const auto stepInto = [&](std::size_t frame) {
        // Indices wrap round the clip. With 8 samples in 2 channels the seam is frame 4, and for
        // channel 1 the step into it runs from sample 7 to sample 1.
        const std::size_t index = frame * channels + channel;
        return std::abs(samples.at(index % samples.size()) - samples.at((index - channels) % samples.size()));
    };
    const std::size_t seam = samples.size() / channels;
    // Starting from this floor lets a seam step of up to 24 pass even amid silence. If the largest
    // step nearby is 100, the limit is 150.
    int usual = kInaudibleStep;
    for (std::size_t distance = 1; distance <= kNeighbours; ++distance) {
        usual = std::max({usual, stepInto(seam - distance), stepInto(seam + distance)});
    }
    return stepInto(seam) > usual * 3 / 2;
}

// A clip that plays once begins and ends at rest, so the test of a loop's seam finds its clicks too.
TEST(Audio, EveryNamedClipIsAudibleUnclippedAndSeamless)
{
    const std::set<std::string> names = NamedClips();
    // Guards against a search that finds too little, which would leave the loop below with nothing
    // to fail on.
    ASSERT_TRUE(names.contains("ui/click") && names.contains("ambience/beach"));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto wave = engine::WaveFile::Open(engine::WaveFile::PathOfClip(name));
        if (!wave) {
            ADD_FAILURE() << "no source in assets/sounds or assets/music makes this clip";
            continue;
        }
        const std::vector<std::int16_t> samples = wave->ReadSamples();
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The lowest sample is negated as an int, so -32768 becomes 32768 without overflow.
        const float peak = Decibels(std::max<int>(-lowest, highest));
        EXPECT_GT(peak, -30);
        EXPECT_LT(peak, -1);
        for (int channel = 0; channel < wave->Channels(); ++channel) {
            EXPECT_FALSE(JumpsAtSeam(samples, wave->Channels(), channel));
        }
    }
}

} // namespace
