/*
 * Finds the samples of a WAVE file by walking its chunks, and reads them later in pieces. Open
 * keeps only the format and the place and number of the samples. ReadSamples opens the file anew
 * each time, so a WaveFile holds no stream and can be copied freely. Positions and counts are in
 * single samples, not in frames of all channels.
 */
#include "engine/audio/WaveFile.h"

#include "engine/platform/Assets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's records are read as they lie");

// The eight bytes before each chunk's body; the size does not include them.
struct Chunk {
    std::array<char, 4> tag;
    std::uint32_t size;

    bool Is(std::string_view name) const { return std::string_view(tag.data(), tag.size()) == name; }
};

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
bool Read(std::istream& stream, T* records, std::size_t count = 1)
{
    return stream.read(reinterpret_cast<char*>(records), static_cast<std::streamsize>(count * sizeof(T))).good();
}

} // namespace

std::optional<WaveFile> WaveFile::Open(const std::filesystem::path& file)
{
    constexpr int kPreamble = 12;
    constexpr int kBitsPerSample = 16;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        return std::nullopt;
    }
    // The stream was opened at its end, so its position is the file's size.
    const std::streamoff fileSize = stream.tellg();
    Format format{};
    stream.seekg(kPreamble);
    for (Chunk chunk{}; Read(stream, &chunk);) {
        const std::streamoff body = stream.tellg();
        if (chunk.Is("fmt ")) {
            // A longer format chunk does no harm, because the next seek goes by the chunk's stated
            // size.
            Read(stream, &format);
        } else if (chunk.Is("data") && format.bitsPerSample == kBitsPerSample && format.channels > 0 &&
                   format.sampleRate > 0) {
            // Checked here so that a file cut short fails on opening rather than in the middle of
            // playing.
            if (body + static_cast<std::streamoff>(chunk.size) > fileSize) {
                throw AssetError(file.string(), 1, "the file ends before its last sample");
            }
            WaveFile wave;
            wave.file_ = file;
            wave.channels_ = format.channels;
            wave.sampleRate_ = static_cast<int>(format.sampleRate);
            wave.firstSample_ = body;
            // The chunk's size is in bytes, two to a sample.
            wave.sampleCount_ = chunk.size / sizeof(std::int16_t);
            return wave;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one of padding, so 6 are
        // skipped. A data chunk that comes before the format is passed over here too.
        stream.seekg(body + chunk.size + chunk.size % 2);
    }
    throw AssetError(file.string(), 1, "not a WAVE file of 16-bit samples");
}

std::filesystem::path WaveFile::PathOfClip(std::string_view name)
{
    return ProgramDataFolder() / "audio" / name += ".wav";
}

float WaveFile::Seconds() const
{
    // At 44100 Hz in stereo, 88200 samples last one second.
    return static_cast<float>(sampleCount_) / static_cast<float>(channels_ * sampleRate_);
}

std::size_t WaveFile::SampleAt(float seconds) const
{
    // Rounds down to a whole frame before multiplying by the channels, so the result is always the
    // first channel's sample. Half a second of stereo at 44100 Hz gives 22050 frames, which is
    // sample 44100.
    return static_cast<std::size_t>(seconds * static_cast<float>(sampleRate_)) * channels_;
}

std::vector<std::int16_t> WaveFile::ReadSamples(std::size_t first, std::size_t most) const
{
    // A start past the end leaves nothing to read, and the default count is cut to what remains.
    std::vector<std::int16_t> samples(std::min(most, sampleCount_ - std::min(first, sampleCount_)));
    std::ifstream stream(file_, std::ios::binary);
    stream.seekg(firstSample_ + static_cast<std::streamoff>(first * sizeof(std::int16_t)));
    if (!Read(stream, samples.data(), samples.size())) {
        throw AssetError(file_.string(), 1, "the file ends before its last sample");
    }
    return samples;
}

} // namespace engine
