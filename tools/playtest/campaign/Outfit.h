#pragma once

#include "core/SquadHero.h"

#include <vector>

namespace playtest {

/// A weapon that reaches farther than this is worth no more for it.
inline constexpr int kFullRange = 4;

/// The heroes as they would be in the best of the player's gear that the limit on the squad's cost allows.
std::vector<game::SquadHero> PlanOutfit(std::vector<game::SquadHero> squad, bool pistolsOnly);

/// The points by which the squad in its cheapest gear stays under the limit, once no bonus lifts that.
int CostToSpare(std::vector<game::SquadHero> squad);

} // namespace playtest
