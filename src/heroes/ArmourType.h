#pragma once

#include <array>

namespace game {

/// The five places where a soldier wears armour. `equip` is the belt and `pack` the backpack.
enum class ArmourType { head, body, legs, equip, pack };

inline constexpr std::array kArmourTypes{ArmourType::head, ArmourType::body, ArmourType::legs, ArmourType::equip,
                                         ArmourType::pack};

} // namespace game
