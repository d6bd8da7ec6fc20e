/*
 * Shapes rich text with Pango and places its lines. The constructor parses the markup into runs,
 * joins their texts into one string and lays the style over it as attributes on byte ranges.
 * BreakLines must follow to fill `lines` and `size`, and can be repeated for another width: Pango
 * chooses the breaks, while Measure and Advance space the lines by font size and ink. The runs
 * must keep matching the string in the layout, because RunAt finds a run by its byte offset.
 */
#include "engine/text/Paragraph.h"

#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// In font sizes. The room above and below the baseline is such that capitals and figures stand in the middle.
constexpr float kAscent = 0.89f;
constexpr float kDescent = 0.18f;
constexpr float kLineAdvance = 1.3f;
// Em added for each unit of the style's lineSpacing: 20 units widen the advance from 1.3 to 1.4.
constexpr float kAdvancePerSpacing = 0.005f;
constexpr float kLeastInkGap = 0.08f;

struct ScriptFacts {
    const char* language;
    const char* fallbackFamilies;
    float extraAdvance;
};

const ScriptFacts& FactsOf(Script script)
{
    // In the order of Script, whose value is the index. A script added there needs an entry here,
    // or at() throws.
    static constexpr std::array<ScriptFacts, 5> kFacts{{{"en", "Noto Sans Thai,Noto Sans CJK JP", 0},
                                                        {"th", "Noto Sans Thai,Noto Sans CJK JP", 0.25f},
                                                        {"zh-cn", "Noto Sans CJK SC,Noto Sans Thai", 0.1f},
                                                        {"ja", "Noto Sans CJK JP,Noto Sans Thai", 0.1f},
                                                        {"ko", "Noto Sans CJK KR,Noto Sans Thai", 0.1f}}};
    return kFacts.at(static_cast<std::size_t>(script));
}

// Pango counts in units of 1/1024, so 2048 becomes 2.
float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

/// Without a single font every letter would be drawn as an empty box, and the player would not know why.
void ReportMissingFonts(PangoFontMap* fonts, PangoContext* context)
{
    PangoFontDescription* wanted = pango_font_description_from_string("Roboto,Noto Sans");
    PangoFont* font = pango_font_map_load_font(fonts, context, wanted);
    pango_font_description_free(wanted);
    // Loading can yield null, or a font that has no Latin letters; both count as missing.
    const bool hasLetters = font && pango_font_has_char(font, 'A');
    if (font) {
        g_object_unref(font);
    }
    if (!hasLetters) {
        LogError("no font is installed, so every text shows as empty boxes");
        PostNotice("No font is installed on this machine, so every text of the game shows as empty boxes.\n\nInstall "
                   "the Roboto and Noto Sans fonts, then start the game again.");
    }
}

PangoContext* SharedContext()
{
    // Made with the first paragraph and kept for the rest of the program, so the check for fonts
    // runs once.
    static PangoContext* const context = [] {
        PangoFontMap* fonts = pango_cairo_font_map_get_default();
        PangoContext* made = pango_font_map_create_context(fonts);
        ReportMissingFonts(fonts, made);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding fit glyphs to the pixels of one size. This text is scaled when
        // drawn, so they would only make its spacing uneven.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

void SetFont(PangoLayout* layout, const TextStyle& style)
{
    const bool title = style.font.role == FontRole::Title;
    const std::string families =
        std::string(title ? "Roboto Condensed," : "Roboto,") + FactsOf(style.font.script).fallbackFamilies;
    const bool heavy = title || style.material != FontMaterial::Plain;

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, heavy ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_stretch(font, title ? PANGO_STRETCH_CONDENSED : PANGO_STRETCH_NORMAL);
    // An absolute size leaves the screen's resolution out of it, so an em is 100 units everywhere.
    pango_font_description_set_absolute_size(font, Paragraph::kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Marks the bytes from `from` up to, but not including, `from + length`. The list takes over the
// attribute, so the caller must not free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t from, std::size_t length)
{
    attribute->start_index = static_cast<guint>(from);
    attribute->end_index = static_cast<guint>(from + length);
    pango_attr_list_insert(list, attribute);
}

void MarkRun(PangoAttrList* list, const TextRun& run, std::size_t from)
{
    // Heavier than the BOLD that SetFont gives titles and dressed letters, so that bold runs can
    // stand out there too.
    if (run.bold) {
        Insert(list, pango_attr_weight_new(PANGO_WEIGHT_HEAVY), from, run.text.size());
    }
    if (run.scale != 1) {
        Insert(list, pango_attr_scale_new(run.scale), from, run.text.size());
    }
    // The start offset doubles as the red value: coloured runs starting at bytes 4 and 9 get
    // different attributes even if their real colours are equal.
    if (run.color) {
        // Only makes Pango end its glyph runs where the colour changes; the painter takes the colour from the run.
        Insert(list, pango_attr_foreground_new(static_cast<guint16>(from), 0, 0), from, run.text.size());
    }
}

/// Pango would break Korean between any two syllables.
void KeepWordsWhole(PangoAttrList* list, std::string_view text)
{
    // For "ab cd" the ranges are 0 to 2 and 3 to 5. The space between them stays unmarked, so a
    // line can still break there.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", from), text.size());
        Insert(list, pango_attr_allow_breaks_new(FALSE), from, end - from);
        from = end + 1;
    }
}

} // namespace

Paragraph::Paragraph(std::string_view markup, const TextStyle& textStyle)
    : style(textStyle),
      runs(ParseRichText(markup, style.size)),
      layout(pango_layout_new(SharedContext()), g_object_unref)
{
    PangoAttrList* attributes = pango_attr_list_new();
    std::string text;
    for (TextRun& run : runs) {
        // The run keeps the text as it is laid out, since the attribute ranges and RunAt count its
        // bytes and the change may alter their number.
        run.text = style.capitals ? UpperCase(run.text) : RepairedUtf8(run.text);
        MarkRun(attributes, run, text.size());
        text += run.text;
    }
    const char* language = FactsOf(style.font.script).language;
    Insert(attributes, pango_attr_language_new(pango_language_from_string(language)), 0, text.size());
    Insert(attributes, pango_attr_insert_hyphens_new(FALSE), 0, text.size());
    if (style.font.script == Script::Korean) {
        KeepWordsWhole(attributes, text);
    }

    SetFont(layout.get(), style);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

void Paragraph::BreakLines(std::optional<float> width, PangoWrapMode mode)
{
    // Pango takes -1 as no width limit.
    pango_layout_set_width(layout.get(), width ? pango_units_from_double(*width) : -1);
    pango_layout_set_wrap(layout.get(), mode);

    // The old entries point at Pango's lines for the previous width, so no Line may be kept across
    // a call.
    lines.clear();
    size = {};
    for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
        Line line = Measure(*static_cast<PangoLayoutLine*>(node->data));
        // With plain letters at one size and no extra spacing, the first baseline lies at 89 and
        // the second at 219, and the height is 219 + 18 = 237.
        line.origin.y = lines.empty() ? kAscent * line.em : lines.back().origin.y + Advance(lines.back(), line);
        size = {std::max(size.x, line.width), line.origin.y + kDescent * line.em};
        lines.push_back(line);
    }
    // Waits for a loop of its own because the widest line is known only now. Centred beside a line
    // of 100, one of 60 starts at 20. The box is as wide as that widest line, not as the width
    // asked for.
    for (Line& line : lines) {
        line.origin.x = (size.x - line.width) * LeadingShare(style.align);
    }
}

const TextRun& Paragraph::RunAt(int byte) const
{
    // Subtracts run lengths until the offset falls inside one: with runs of 3 and 4 bytes, byte 5
    // leaves 2 and then -2, which means the second run. An offset past the end gives the last run,
    // so there must be at least one.
    for (const TextRun& run : runs) {
        byte -= static_cast<int>(run.text.size());
        if (byte < 0) {
            return run;
        }
    }
    return runs.back();
}

Paragraph::Line Paragraph::Measure(PangoLayoutLine& glyphs) const
{
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(&glyphs, &ink, &logical);

    // A line without glyphs counts as normal size and keeps its height. Otherwise the start is 0,
    // so a line wholly at scale 0.5 gets an em of 50, not 100.
    float scale = glyphs.runs ? 0 : 1;
    for (GSList* node = glyphs.runs; node; node = node->next) {
        scale = std::max(scale, RunAt(static_cast<PangoGlyphItem*>(node->data)->item->offset).scale);
    }
    return {.glyphs = &glyphs,
            .width = FromPango(logical.width),
            .em = scale * kEm,
            .inkMin = {FromPango(ink.x), FromPango(ink.y)},
            .inkMax = {FromPango(ink.x + ink.width), FromPango(ink.y + ink.height)}};
}

float Paragraph::Advance(const Line& above, const Line& below) const
{
    // Weighs each line by the part of it that faces the gap, so the lower one counts most: an em
    // of 100 above 200 gives 196 / 1.07, about 183.
    const float em = (kDescent * above.em + kAscent * below.em) / (kAscent + kDescent);
    const float asked = kLineAdvance + FactsOf(style.font.script).extraAdvance + kAdvancePerSpacing * style.lineSpacing;
    // The ink decides where letters reach far out: 40 below the upper baseline and 100 above the
    // lower one need 40 + 100 + 8 = 148, more than the usual 130.
    return std::max(asked * em, above.inkMax.y - below.inkMin.y + kLeastInkGap * em);
}

} // namespace engine
