#pragma once

#include <string_view>

namespace game {

/// The kind of a tile.
enum class BonusType {
    tile,
    /// No match makes one.
    DestroyWholeRowColumn,
    /// The mortar tile, which blasts every other tile of its type.
    DestroyWholeClass,
    /// The grenade tile, which blasts its four neighbours.
    DestroyWholeAdjacent,
    specialRevive,
    specialOverheat,
    specialInfect,
    specialMedikit,
};

enum class DirectionType { None, Vertical, Horizontal };

/// Revive, overheat and infected tiles: they come from the battle, and a tap does not fire them.
constexpr bool IsSpecial(BonusType kind)
{
    return kind == BonusType::specialRevive || kind == BonusType::specialOverheat || kind == BonusType::specialInfect;
}

constexpr bool FiresOnTap(BonusType kind)
{
    return kind != BonusType::tile && !IsSpecial(kind);
}

/// The first half of the pool tag of a tile of that kind.
std::string_view PoolWord(BonusType kind);

/// Bit tests: each holds when every bit of the named kind is set in `kind`.
namespace BonusTypeUtilities {

constexpr bool HasBits(BonusType kind, BonusType bits)
{
    return (static_cast<int>(kind) & static_cast<int>(bits)) == static_cast<int>(bits);
}

constexpr bool ContainsDestroyWholeRowColumn(BonusType kind)
{
    return HasBits(kind, BonusType::DestroyWholeRowColumn);
}

constexpr bool ContainsDestroyWholeClass(BonusType kind)
{
    return HasBits(kind, BonusType::DestroyWholeClass);
}

constexpr bool ContainsDestroyWholeAdjacent(BonusType kind)
{
    return HasBits(kind, BonusType::DestroyWholeAdjacent);
}

constexpr bool ContainsSpecial(BonusType kind)
{
    return HasBits(kind, BonusType::specialRevive);
}

constexpr bool ContainsSpecial2(BonusType kind)
{
    return HasBits(kind, BonusType::specialOverheat);
}

constexpr bool ContainsSpecial3(BonusType kind)
{
    return HasBits(kind, BonusType::specialInfect);
}

} // namespace BonusTypeUtilities

} // namespace game
