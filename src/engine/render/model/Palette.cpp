#include "engine/render/model/Palette.h"

#include "engine/platform/Strings.h"
#include "engine/render/Library.h"
#include "engine/render/model/Expression.h"

#include <charconv>

namespace engine {
namespace {

Color ParseHex(std::string_view text, const Yaml& node)
{
    constexpr std::size_t kOpaqueDigits = 6;
    const std::string_view digits = text.substr(1);
    std::uint32_t value = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), value, 16).ptr;
    if (end != digits.end() || (digits.size() != kOpaqueDigits && digits.size() != kOpaqueDigits + 2)) {
        node.Fail("expected a colour such as \"#a0b1c2\"");
    }
    if (digits.size() == kOpaqueDigits) {
        return Color::FromHex(static_cast<int>(value));
    }
    return Color::FromHex(static_cast<int>(value >> 8)).WithAlpha(static_cast<float>(value & 0xff) / 255);
}

} // namespace

Paint ReadPaint(const Yaml& node)
{
    const auto text = node.As<std::string>();
    const std::size_t star = text.find('*');
    const std::string_view word = Trimmed(std::string_view(text).substr(0, star));
    Paint paint{.factor = star == std::string::npos ? "1" : text.substr(star + 1)};
    if (word.starts_with('#')) {
        paint.color = ParseHex(word, node);
        return paint;
    }
    paint.name = word;
    if (const Yaml* common = FindLibraryEntry("models", "palette/" + paint.name)) {
        paint.color = common->As<Color>();
    }
    return paint;
}

Color ReadColor(const Yaml& node)
{
    const Paint paint = ReadPaint(node);
    if (!paint.color) {
        node.Fail("no colour is called " + paint.name);
    }
    Random random;
    return Shaded(*paint.color, Evaluate(paint.factor, {}, random, node));
}

Color Shaded(Color color, float factor)
{
    return color * Color{factor, factor, factor};
}

} // namespace engine
