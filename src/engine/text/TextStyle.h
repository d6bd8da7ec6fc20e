#pragma once

#include "engine/text/Font.h"

namespace engine {

/// Everything but the words and the box that decides how a text looks.
struct TextStyle {
    Font font;
    FontMaterial material = FontMaterial::Plain;
    float size = 48;
    /// Each step of -10 brings the lines a twentieth of the font size closer, but never so close that they touch.
    float lineSpacing = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextGradient gradient;
    bool capitals = false;
    bool wraps = true;
    /// The fraction of its size to which the text may shrink to fit its box; 1 forbids shrinking.
    float smallestScale = 0.45f;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
