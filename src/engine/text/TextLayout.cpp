/*
 * Fits a paragraph into a box. The paragraph is laid out in its own units, and shrinking the font
 * changes only the factor between those units and the box. The constructor runs the fitting once,
 * and the queries for size, overflow and caret then work from the finished lines and that factor.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Paragraph.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLeastFontSize = 0.001f;

} // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, const Rect& box)
    : style_(style),
      box_(box),
      fontSize_(std::max(style.size, kLeastFontSize)),
      paragraph_(std::make_unique<Paragraph>(markup, style))
{
    ShrinkToFit();
}

TextLayout::~TextLayout() = default;

void TextLayout::ShrinkToFit()
{
    constexpr float kShrinkStep = 0.95f;
    constexpr float kLeastScale = 0.05f;

    const float smallest = fontSize_ * std::max(style_.smallestScale, kLeastScale);
    const bool wraps = style_.wraps && box_.Size().x > 0;
    const auto breakLines = [&](PangoWrapMode mode) {
        // The limit is given in paragraph units, so the lines must be broken again after each
        // change of font size: at half the scale, a box 300 wide offers 600 units.
        paragraph_->BreakLines(wraps ? std::optional(box_.Size().x / Scale()) : std::nullopt, mode);
    };

    breakLines(PANGO_WRAP_WORD);
    while (Overflows() && fontSize_ > smallest) {
        // The last step lands exactly on the smallest size, which ends the loop even if the text
        // still overflows. A size of 48 with a share of 0.45 stops at 21.6.
        fontSize_ = std::max(fontSize_ * kShrinkStep, smallest);
        breakLines(PANGO_WRAP_WORD);
    }
    // A word is split only as the last resort.
    if (wraps && Size().x > box_.Size().x) {
        breakLines(PANGO_WRAP_WORD_CHAR);
    }
}

Vec2 TextLayout::Size() const
{
    return paragraph_->size * Scale();
}

int TextLayout::LineCount() const
{
    return static_cast<int>(paragraph_->lines.size());
}

bool TextLayout::Overflows() const
{
    constexpr float kTolerance = 1.001f;

    const Vec2 room = box_.Size() * kTolerance;
    return (room.x > 0 && Size().x > room.x) || (room.y > 0 && Size().y > room.y);
}

int TextLayout::MissingGlyphs() const
{
    return pango_layout_get_unknown_glyphs_count(paragraph_->layout.get());
}

Vec2 TextLayout::CaretPosition(std::size_t byte) const
{
    constexpr float kHalfCapital = 0.355f;

    PangoLayout* layout = paragraph_->layout.get();
    const std::size_t length = std::string_view(pango_layout_get_text(layout)).size();
    int lineIndex = 0;
    int x = 0;
    // Pango counts in bytes here; a byte past the end is drawn back to the end of the text.
    pango_layout_index_to_line_x(layout, static_cast<int>(std::min(byte, length)), FALSE, &lineIndex, &x);
    const Paragraph::Line& line = paragraph_->lines.at(lineIndex);
    // Lines are measured with y down and the box with y up, hence the subtracted origin.
    const Vec2 fromTopLeft(line.origin.x + static_cast<float>(x) / PANGO_SCALE, kHalfCapital * line.em - line.origin.y);
    return TopLeft() + fromTopLeft * Scale();
}

float TextLayout::Scale() const
{
    return fontSize_ / Paragraph::kEm;
}

Vec2 TextLayout::TopLeft() const
{
    const Vec2 spare = box_.Size() - Size();
    return {box_.min.x + spare.x * LeadingShare(style_.align),
            box_.max.y - spare.y * LeadingShare(style_.verticalAlign)};
}

} // namespace engine
