#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A WAVE file of 16-bit samples.
class WaveFile {
public:
    /// Reads the header only. Nothing if the file is missing; an AssetError if it is of another kind or cut short.
    static std::optional<WaveFile> Open(const std::filesystem::path& file);
    /// The file that the build renders for that clip.
    static std::filesystem::path PathOfClip(std::string_view name);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    float Seconds() const;
    /// Samples are counted with the channels interleaved.
    std::size_t SampleCount() const { return sampleCount_; }
    std::size_t SampleAt(float seconds) const;
    /// Gives fewer than `most` where the sound ends.
    std::vector<std::int16_t> ReadSamples(std::size_t first = 0, std::size_t most = SIZE_MAX) const;

private:
    std::filesystem::path file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::streamoff firstSample_ = 0;
    std::size_t sampleCount_ = 0;
};

} // namespace engine
