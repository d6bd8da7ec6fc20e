#pragma once

#include <string_view>

namespace game {

/// The five hero classes, which are also the plain tiles, followed by the other kinds of tile.
enum class ClassType { gunner, recon, sniper, medic, familiar, none, dead, energy, ammo, medbay, upx1, upx2 };

inline constexpr int kHeroClassCount = 5;

/// The enumerator as it is spelt above; object names and pool tags are made from it.
std::string_view NameOf(ClassType type);

} // namespace game
