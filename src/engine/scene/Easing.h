#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, QuartIn, SineInOut, BackOut, BounceOut, ElasticInOut };

/// Maps progress from 0 to 1 onto the eased curve, exactly so at both ends.
float Eased(Ease ease, float progress);
/// The easing for its name in an asset: "linear", "quadIn", "bounceOut" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace engine
