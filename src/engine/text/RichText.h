#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    /// Relative to the label's font size.
    float scale = 1;
    /// Nothing means the label's own colour.
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

/// Reads <b>, <br>, <size=80>, <size=110%>, <color=green>, <color=#63b935> and their closing tags. It never fails:
/// a closing tag that closes nothing is dropped, and anything else in angle brackets is shown as it stands.
std::vector<TextRun> ParseRichText(std::string_view markup, float fontSize);

/// Markup that shows `text` exactly as typed, whatever tags it holds.
std::string EscapeRichText(std::string_view text);

/// The characters that the markup shows.
std::string PlainText(std::string_view markup);

} // namespace engine
