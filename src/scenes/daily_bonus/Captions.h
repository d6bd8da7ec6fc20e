/*
 * Gives names to the text lines of the daily bonus, so that scene code can ask for a caption
 * without repeating its number.
 */
#pragma once

#include "core/Line.h"

#include <array>

namespace game::scenes::caption {

constexpr Line kDailyBonus{580};
constexpr Line kFillATank{581};
constexpr Line kDailyBonusRules{582};
constexpr Line kPlayBonus{583};
constexpr Line kActivate{584};
constexpr Line kPlayAgain{585};
constexpr Line kComeBackDaily{586};
/// By bar.
inline constexpr std::array kBonusNames{Line{587}, Line{588}, Line{589}};
constexpr Line kBonusTimeLeft{590};
constexpr Line kBonusLasts{591};

} // namespace game::scenes::caption
