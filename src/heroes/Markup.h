#pragma once

#include "engine/scene/Math.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game::markup {

inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};

template <class T>
std::string Colored(std::string_view color, const T& value)
{
    return fmt::format("<color={}>{}</color>", color, value);
}

/// The value in green when it lies above `base`, in red below it, else in white.
inline std::string Compared(int value, int base)
{
    return Colored(value > base ? "green" : value < base ? "red" : "white", value);
}

} // namespace game::markup
