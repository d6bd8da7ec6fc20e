/*
 * Draws laid-out text into bitmaps with Cairo. Rasterize() measures the ink, picks a density and a
 * pixel grid, and draws one layer with the outline and the untagged letters, then a second one if
 * a run has a colour. Both layers share the grid and the corner, so they cover each other exactly.
 * Drawing uses the paragraph's units with y down; the area that is returned is in box units with y
 * up.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Easel.h"
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Limits the longer side of the ink, in pixels, before the clear margin is added.
constexpr float kLargestSide = 2048;

/// What a font material does to letters. Lengths are in font sizes.
struct Dressing {
    float outline = 0;
    /// How far the outline is drawn out below the letters.
    float drop = 0;
    /// Makes the strokes thicker.
    float swell = 0;
    Color outlineColor = Color::FromHex(0x0b1116);
    TextGradient sheen;
};

// The rows are picked by the numeric value of the material, so they must stay in the order of
// FontMaterial; at() throws for a value beyond the last row.
const Dressing& DressingOf(FontMaterial material)
{
    static constexpr std::array<Dressing, 4> kDressings{{
        {},
        {.outline = 0.085f, .drop = 0.035f},
        {.outline = 0.08f, .drop = 0.075f, .swell = 0.008f, .sheen = {kWhite, Color::FromHex(0xe6e9e6)}},
        {.outline = 0.105f,
         .drop = 0.1f,
         .swell = 0.018f,
         .outlineColor = Color::FromHex(0x3a1606),
         .sheen = {Color::FromHex(0xfffbc8), Color::FromHex(0xffa516)}},
    }};
    return kDressings.at(static_cast<std::size_t>(material));
}

/// One layer of a text's picture, drawn in the paragraph's units.
class Layer {
public:
    Layer(const Paragraph& paragraph, glm::ivec2 pixels, Vec2 topLeft, float pixelsPerUnit)
        : paragraph_(paragraph), dressing_(DressingOf(paragraph.style.material)), easel_(pixels)
    {
        cairo_scale(easel_.Context(), pixelsPerUnit, pixelsPerUnit);
        // Cairo applies the transformation set last to the coordinates first: a point is moved by
        // the corner and then scaled, which puts topLeft on the bitmap's corner.
        cairo_translate(easel_.Context(), -topLeft.x, -topLeft.y);
        cairo_set_line_join(easel_.Context(), CAIRO_LINE_JOIN_ROUND);
    }

    void DrawOutline() const
    {
        if (dressing_.outline == 0) {
            return;
        }
        const Color color = dressing_.outlineColor;
        cairo_set_source_rgb(easel_.Context(), color.r, color.g, color.b);
        for (const Paragraph::Line& line : paragraph_.lines) {
            // The lowered copy and the one in place share a colour and merge into one rim that is
            // thicker below. All outlines are drawn before any letter, so the rim of one line
            // can't cover the letters of another.
            for (const float drop : {dressing_.drop * line.em, 0.0f}) {
                cairo_move_to(easel_.Context(), line.origin.x, line.origin.y + drop);
                pango_cairo_layout_line_path(easel_.Context(), line.glyphs);
                FillPath(dressing_.outline * line.em);
            }
        }
    }

    /// Draws either the letters that a tag colours or the others.
    void DrawLetters(bool tagged) const
    {
        for (const Paragraph::Line& line : paragraph_.lines) {
            double x = line.origin.x;
            for (GSList* node = line.glyphs->runs; node; node = node->next) {
                const auto& glyphs = *static_cast<PangoGlyphItem*>(node->data);
                const std::optional<Color>& color = paragraph_.RunAt(glyphs.item->offset).color;
                if (color.has_value() == tagged) {
                    // A tagged run gets the same colour at both ends, so neither the style's
                    // gradient nor the material's sheen alters it.
                    UseGradient(line, color ? TextGradient{*color, *color} : OwnGradient());
                    cairo_move_to(easel_.Context(), x, line.origin.y);
                    pango_cairo_glyph_string_path(easel_.Context(), glyphs.item->analysis.font, glyphs.glyphs);
                    FillPath(dressing_.swell * line.em);
                }
                // The pen also advances over runs that this layer skips; otherwise the letters
                // after them would shift to the left.
                x += pango_units_to_double(pango_glyph_string_get_width(glyphs.glyphs));
            }
        }
    }

    Bitmap TakeBitmap() { return easel_.TakeBitmap(); }

private:
    TextGradient OwnGradient() const
    {
        const TextGradient& gradient = paragraph_.style.gradient;
        return {gradient.top * dressing_.sheen.top, gradient.bottom * dressing_.sheen.bottom};
    }

    void UseGradient(const Paragraph::Line& line, const TextGradient& gradient) const
    {
        constexpr float kCapitalHeight = 0.71f;

        const auto& [top, bottom] = gradient;
        // The gradient runs from the top of the capitals to the baseline of its own line. Cairo
        // extends the end colours beyond that, so descenders take the bottom colour.
        cairo_pattern_t* pattern =
            cairo_pattern_create_linear(0, line.origin.y - kCapitalHeight * line.em, 0, line.origin.y);
        cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
        cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
        cairo_set_source(easel_.Context(), pattern);
        // The context holds its own reference to the pattern, so this gives up only the one from
        // its creation.
        cairo_pattern_destroy(pattern);
    }

    void FillPath(float grownBy) const
    {
        if (grownBy > 0) {
            cairo_set_line_width(easel_.Context(), 2 * grownBy);
            cairo_stroke_preserve(easel_.Context());
        }
        cairo_fill(easel_.Context());
    }

    const Paragraph& paragraph_;
    const Dressing& dressing_;
    Easel easel_;
};

/// The box round everything that is drawn, y down.
Rect InkOf(const Paragraph& paragraph)
{
    const Dressing& dressing = DressingOf(paragraph.style.material);
    Rect ink{paragraph.lines.front().origin, paragraph.lines.front().origin};
    for (const Paragraph::Line& line : paragraph.lines) {
        const float rim = dressing.outline * line.em;
        ink.min = glm::min(ink.min, line.origin + line.inkMin - rim);
        ink.max = glm::max(ink.max, line.origin + line.inkMax + rim + Vec2(0, dressing.drop * line.em));
    }
    return ink;
}

} // namespace

TextPicture TextLayout::Rasterize(float pixelsPerUnit) const
{
    const Rect ink = InkOf(*paragraph_);
    // Ink 4096 units wide is held to a density of 0.5 pixels per unit, however many pixels are
    // asked for.
    const float density = std::min(pixelsPerUnit * Scale(), kLargestSide / std::max({ink.Size().x, ink.Size().y, 1.f}));

    // A clear pixel all round, and the first baseline on a pixel's edge, keep small text crisp.
    const float baseline = paragraph_->lines.front().origin.y;
    // With a density of 2, a baseline at 10 and ink from 3.3, the distance of 13.4 pixels is
    // rounded up to 14 and the margin makes it 15. The corner is then at 2.5, and the baseline
    // falls on pixel 15 exactly.
    const Vec2 corner(ink.min.x - 1 / density, baseline - (std::ceil((baseline - ink.min.y) * density) + 1) / density);
    const glm::ivec2 pixels = glm::ivec2(glm::ceil((ink.max - corner) * density)) + 1;

    TextPicture picture;
    Layer tintable(*paragraph_, pixels, corner, density);
    tintable.DrawOutline();
    tintable.DrawLetters(false);
    picture.tintable = tintable.TakeBitmap();
    if (std::ranges::any_of(paragraph_->runs, [](const TextRun& run) { return run.color.has_value(); })) {
        Layer colored(*paragraph_, pixels, corner, density);
        colored.DrawLetters(true);
        picture.colored = colored.TakeBitmap();
    }

    const Vec2 topLeft = TopLeft() + Vec2(corner.x, -corner.y) * Scale();
    // Taken from the whole bitmap, margin and rounding included, so that the picture isn't
    // stretched when it is laid over the area.
    const Vec2 size = Vec2(pixels) / density * Scale();
    picture.area = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    return picture;
}

} // namespace engine
