#pragma once

namespace game {

/// The mixer levels that audio sources of music and of ambience go through.
inline constexpr const char* kMusicLevel = "musicVol";
inline constexpr const char* kAmbienceLevel = "ambienceVol";

/// For a volume from 0 to 1. Silence is -80.
float Decibels(float volume);

} // namespace game
