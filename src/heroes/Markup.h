#pragma once

#include "engine/scene/Math.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game::markup {

/// The same as the rich text's "green" and "red": lighter than the pure hues, so that they read on dark cards.
inline constexpr engine::Color kGreen = engine::Color::FromHex(0x8fe04f);
inline constexpr engine::Color kRed = engine::Color::FromHex(0xff6552);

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
