#pragma once

#include "engine/scene/Math.h"

#include <string>

namespace game {

/// Reads a size such as "540x960" from the command line. Throws std::invalid_argument for anything else.
glm::ivec2 ParsePictureSize(const std::string& text);

} // namespace game
