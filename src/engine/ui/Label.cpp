/*
 * Draws rich text as one or two sprites and answers questions about its layout, all from one cache
 * built on demand. The setters touch only the text and style; Layout() compares these and the
 * rectangle with the copies in the cache and replaces the whole cache on a difference. Paint()
 * goes through Layout() first, then decides from the batch's pixel density whether the sprites
 * must be rasterised again.
 */
#include "engine/ui/Label.h"

#include "engine/platform/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// The tolerance is a fraction of b: with b = 2 and a tolerance of 0.02, values from about 1.96 to
// 2.04 are close. With b = 0, only 0 is.
bool AreClose(float a, float b, float tolerance)
{
    return std::abs(a - b) <= tolerance * b;
}

/// Tells a label that is being zoomed from one that rests at its scale.
class ScaleWatch {
public:
    // A new density counts as zooming only if the last call was in this frame or the one before. A
    // change in frame 10 puts the rest off to frame 13, and each further change moves it on.
    bool Rests(float density)
    {
        constexpr long kFramesToRest = 3;
        constexpr float kStill = 0.001f;

        const long frame = FrameCount();
        if (frame - seenAt_ <= 1 && !AreClose(density, density_, kStill)) {
            restsFrom_ = frame + kFramesToRest;
        }
        seenAt_ = frame;
        density_ = density;
        return frame >= restsFrom_;
    }

private:
    float density_ = 0;
    // Far enough back that the first density seen is no change, even in frame 0.
    long seenAt_ = -2;
    long restsFrom_ = 0;
};

} // namespace

struct Label::Cache {
    Cache(const std::string& laidOutText, const TextStyle& laidOutStyle, const Rect& laidOutBox)
        : text(laidOutText), style(laidOutStyle), box(laidOutBox), layout(text, style, box)
    {
    }

    std::string text;
    TextStyle style;
    Rect box;
    // Built from the three members above, so it must stay declared after them.
    TextLayout layout;

    Sprite tintable;
    Sprite colored;
    Rect area;
    /// The pixels per unit of the sprites; 0 before the first picture.
    float density = 0;
    ScaleWatch scale;
};

Label::Label(std::string text, const TextStyle& style) : Graphic(false), text_(std::move(text)), style_(style) {}

Label::~Label() = default;

void Label::SetAlignment(Align align, VerticalAlign vertical)
{
    style_.align = align;
    style_.verticalAlign = vertical;
}

bool Label::Overflows()
{
    return !text_.empty() && Layout().Overflows();
}

int Label::MissingGlyphs()
{
    return Layout().MissingGlyphs();
}

Vec2 Label::CaretPosition(std::size_t byte)
{
    return Layout().CaretPosition(byte);
}

void Label::Paint(QuadBatch& batch, Color color)
{
    constexpr float kMostMagnification = 1.6f;
    constexpr float kSharpWithin = 0.02f;

    const float density = batch.PixelsPerUnit();
    // Text less than a pixel high is skipped; the negated comparison also catches a density that
    // is not a number.
    if (text_.empty() || !(density * style_.size >= 1)) {
        return;
    }
    Layout();
    const bool rests = cache_->scale.Rests(density);
    // A new cache has density 0, so its first picture is made at once. After that, sprites made at
    // 1 are stretched up to 1.6 while zooming in; smaller changes, and zooming out, wait for the
    // rest.
    if (density > cache_->density * kMostMagnification) {
        // Text that appears a little too small is most likely on its way to its natural size.
        const float natural = Service<Screen>().PixelsPerCanvasUnit();
        // With a natural density of 2, text at 1.2 is rasterised at 2, but text at 0.9 at 0.9. If
        // it then rests at 1.2, the branch below redoes it.
        Rasterize(density < natural && density > natural / 2 ? natural : density);
    } else if (rests && !AreClose(density, cache_->density, kSharpWithin)) {
        Rasterize(density);
    }

    batch.AddSnapped(cache_->tintable, cache_->area, color);
    if (cache_->colored) {
        // Coloured glyphs keep their own colours and follow only the fade.
        batch.AddSnapped(cache_->colored, cache_->area, kWhite.WithAlpha(color.a));
    }
}

const TextLayout& Label::Layout()
{
    const Rect box = GetRect().LocalBounds();
    if (!cache_ || cache_->text != text_ || cache_->style != style_ || cache_->box != box) {
        cache_ = std::make_unique<Cache>(text_, style_, box);
    }
    return cache_->layout;
}

// Needs the cache, so Layout() must have run before.
void Label::Rasterize(float pixelsPerUnit)
{
    TextPicture picture = cache_->layout.Rasterize(pixelsPerUnit);
    cache_->tintable = Sprite::FromPixels(std::move(picture.tintable));
    cache_->colored = picture.colored.pixels.empty() ? Sprite() : Sprite::FromPixels(std::move(picture.colored));
    cache_->area = picture.area;
    cache_->density = pixelsPerUnit;
}

} // namespace engine
