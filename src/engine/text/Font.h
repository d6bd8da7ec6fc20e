#pragma once

#include "engine/scene/Math.h"

namespace engine {

/// The writing system that a font is chosen for. Every font shows every script; this decides the glyph forms that
/// Chinese, Japanese and Korean do not share.
enum class Script { LatinCyrillic, Thai, Chinese, Japanese, Korean };

enum class FontRole { Body, Title };

struct Font {
    Script script = Script::LatinCyrillic;
    FontRole role = FontRole::Body;

    bool operator==(const Font&) const = default;
};

/// How letters are dressed: bare, with a dark outline, with an outline and a drop shadow, or as thick gilded letters.
enum class FontMaterial { Plain, Outlined, Title, Celebratory };

/// Runs from the top of each line's letters to their foot, and multiplies the text's colour.
struct TextGradient {
    Color top = kWhite;
    Color bottom = kWhite;

    bool operator==(const TextGradient&) const = default;
};

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of the spare room that lies to the left of what is aligned, or above it: 0, a half or 1.
constexpr float LeadingShare(Align align)
{
    return static_cast<float>(align) / 2;
}

constexpr float LeadingShare(VerticalAlign align)
{
    return static_cast<float>(align) / 2;
}

} // namespace engine
