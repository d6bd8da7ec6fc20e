#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
