#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <pango/pangocairo.h>

#include <memory>

namespace engine {

/// Text shaped by Pango, with its lines spaced by our own rule. It is always set at kEm, y down, and scaled when it is
/// drawn: so fonts are loaded at one size, and lines break alike on every screen. Private to the text folder.
struct Paragraph {
    static constexpr float kEm = 100;

    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        /// The left end of the baseline.
        Vec2 origin{0};
        float width = 0;
        /// The largest font size on the line.
        float em = kEm;
        /// The box round its ink, from the origin.
        Vec2 inkMin{0};
        Vec2 inkMax{0};
    };

    Paragraph(std::string_view markup, const TextStyle& textStyle);

    /// Without a width, lines break only where the text says so.
    void BreakLines(std::optional<float> width, PangoWrapMode mode);
    const TextRun& RunAt(int byte) const;

    TextStyle style;
    std::vector<TextRun> runs;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
    std::vector<Line> lines;
    Vec2 size{0};

private:
    Line Measure(PangoLayoutLine& glyphs) const;
    float Advance(const Line& above, const Line& below) const;
};

} // namespace engine
