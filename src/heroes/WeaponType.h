#pragma once

namespace game {

/// A weapon's category, which decides the classes that may carry it.
enum class WeaponType { pistol, shotgun, smg, assault, rifle, hmg, special, none };

} // namespace game
