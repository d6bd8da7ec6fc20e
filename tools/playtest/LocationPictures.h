#pragma once

#include "playtest/RunOptions.h"

#include <filesystem>
#include <vector>

namespace playtest {

/// Writes the opening of a battle for each type of location that a mission uses, and returns those files.
std::vector<std::filesystem::path> WriteLocationPictures(const RunOptions& run, const std::filesystem::path& folder);

/// Writes a crowded fight, the familiar's bite, each class skill at work and the squad firing each type of weapon, as
/// the battle's camera sees them.
std::vector<std::filesystem::path> WriteBattlePictures(const RunOptions& run, const std::filesystem::path& folder);

} // namespace playtest
