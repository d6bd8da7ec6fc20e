#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFile.h"
#include "engine/platform/Assets.h"

#include <unordered_map>

namespace engine {

float AudioClip::Length() const
{
    static std::unordered_map<std::string, float> lengths{{"", 0}};
    const auto [entry, isNew] = lengths.try_emplace(name_, 0);
    if (isNew) {
        if (const auto wave = WaveFile::Open(WaveFile::PathOfClip(name_))) {
            entry->second = wave->Seconds();
        } else {
            ReportMissingAsset("sound", name_);
        }
    }
    return entry->second;
}

} // namespace engine
