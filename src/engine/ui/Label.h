#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class TextLayout;

/// Rich text in a rectangle; a side of length 0 sets no limit. The text is laid out only when it is drawn or measured,
/// and rasterised again only when words, style or rectangle change, or once it has come to rest at another scale.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    /// With its tags. Pass what the player typed through EscapeRichText().
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style) { style_ = style; }
    Font GetFont() const { return style_.font; }
    void SetFont(Font font) { style_.font = font; }
    void SetMaterial(FontMaterial material) { style_.material = material; }
    /// The size asked for, whatever it shrinks to.
    float FontSize() const { return style_.size; }
    void SetFontSize(float size) { style_.size = size; }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { style_.lineSpacing = spacing; }
    void SetGradient(const TextGradient& gradient) { style_.gradient = gradient; }
    void SetAlignment(Align align, VerticalAlign vertical = VerticalAlign::Middle);

    /// Whether it sticks out of its rectangle although it has shrunk all it may.
    bool Overflows();
    int MissingGlyphs();
    /// Where, in the object's space, a caret stands before that byte of the plain text.
    Vec2 CaretPosition(std::size_t byte);

    void Paint(QuadBatch& batch, Color color) override;

private:
    struct Cache;

    const TextLayout& Layout();
    void Rasterize(float pixelsPerUnit);

    std::string text_;
    TextStyle style_;
    std::unique_ptr<Cache> cache_;
};

} // namespace engine
