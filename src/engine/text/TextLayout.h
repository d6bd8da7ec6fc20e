#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string_view>

namespace engine {

struct Paragraph;

/// Rasterised text, in two layers so that it can change colour without being drawn again.
struct TextPicture {
    /// The outline and the letters that have no colour of their own, to be multiplied by the label's colour.
    Bitmap tintable;
    /// The letters that a tag colours; empty if there are none.
    Bitmap colored;
    Rect area;
};

/// Rich text shaped, wrapped and shrunk to fit a box. A side of the box that has no length sets no limit.
class TextLayout {
public:
    TextLayout(std::string_view markup, const TextStyle& style, const Rect& box);
    ~TextLayout();

    Vec2 Size() const;
    float FontSize() const { return fontSize_; }
    int LineCount() const;
    bool Overflows() const;
    int MissingGlyphs() const;
    /// The middle of a caret before that byte of the plain text.
    Vec2 CaretPosition(std::size_t byte) const;

    TextPicture Rasterize(float pixelsPerUnit) const;

private:
    void ShrinkToFit();
    /// Box units for each unit of the paragraph.
    float Scale() const;
    Vec2 TopLeft() const;

    TextStyle style_;
    Rect box_;
    float fontSize_;
    std::unique_ptr<Paragraph> paragraph_;
};

} // namespace engine
