#pragma once

#include "engine/platform/Yaml.h"

#include <optional>
#include <string>

namespace engine {

/// A colour as a file writes it: "#rrggbb" or a palette name, with an optional factor, as in "wood*0.8".
struct Paint {
    /// Empty for a plain "#rrggbb".
    std::string name;
    /// Empty while nothing has said what the name stands for.
    std::optional<Color> color;
    /// What follows the "*", or "1".
    std::string factor;
};

/// Names are looked up in the common palette, assets/models/palette.yaml.
Paint ReadPaint(const Yaml& node);
/// The same with the factor applied; an unknown name fails.
Color ReadColor(const Yaml& node);

Color Shaded(Color color, float factor);

} // namespace engine
