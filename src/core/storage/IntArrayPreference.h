#pragma once

#include <string>
#include <vector>

namespace game {

/// An array is kept in the preference store as Base64: a type byte, then four little-endian bytes for each value.
void SetIntArray(const std::string& key, const std::vector<int>& values);
/// An absent key gives the default array; a corrupt value is logged and gives an empty one.
std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

} // namespace game
