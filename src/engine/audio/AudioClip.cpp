#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFile.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

#include <unordered_map>

namespace engine {

float AudioClip::Length() const
{
    static std::unordered_map<std::string, float> lengths{{"", 0}};
    const auto [entry, isNew] = lengths.try_emplace(name_, 0);
    if (isNew) {
        // A sound is only heard, so one that cannot be decoded is played as silence rather than stopping the game.
        try {
            if (const auto wave = WaveFile::Open(WaveFile::PathOfClip(name_))) {
                entry->second = wave->Seconds();
            } else {
                ReportMissingAsset("sound", name_);
            }
        } catch (const AssetError& error) {
            LogError("{}; it is played as silence", error.what());
        }
    }
    return entry->second;
}

} // namespace engine
