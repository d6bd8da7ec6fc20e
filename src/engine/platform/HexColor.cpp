/*
 * Checks the length and the leading '#', reads the digits as one number and splits that into
 * colour and alpha.
 */
#include "engine/platform/HexColor.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text)
{
    constexpr std::string_view kOpaque = "#rrggbb";
    constexpr std::string_view kTranslucent = "#rrggbbaa";
    std::uint32_t value = 0;
    // The length comes first, since front() needs a character. Reading stops at the first
    // character that is no hex digit, so "#12g456" ends short and is refused.
    if ((text.size() != kOpaque.size() && text.size() != kTranslucent.size()) || text.front() != '#' ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (text.size() == kOpaque.size()) {
        return Color::FromHex(static_cast<int>(value));
    }
    // "#ff000080" gives 0xff0000 and an alpha of 128 / 255, about 0.5.
    return Color::FromHex(static_cast<int>(value >> 8)).WithAlpha(static_cast<float>(value & 0xff) / 255);
}

} // namespace engine
