#pragma once

#include <string_view>

namespace game {

/// Seven hero names are cheats: they refill the energy, hand out weapons or jump to the end of a country.
/// They raise no save flag of their own. Any other name does nothing.
void ApplyHiddenName(std::string_view name);

} // namespace game
