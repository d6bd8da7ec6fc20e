/*
 * Looks up a tile kind's pool word by its enum value, so kWords must follow the order of
 * BonusType.
 */
#include "board/BonusType.h"

#include <array>

namespace game {

std::string_view PoolWord(BonusType kind)
{
    constexpr std::array kWords{
        "tile",    "DestroyWholeRowColumn", "DestroyWholeClass", "DestroyWholeAdjacent", "special", "special",
        "special", "specialMedikit"};
    return kWords.at(static_cast<std::size_t>(kind));
}

} // namespace game
