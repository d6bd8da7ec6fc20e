/*
 * Names the numbered text lines that the tile pop-ups show.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

constexpr Line kNewTile{300};
constexpr Line kGotIt{301};

} // namespace game::scenes::caption
