/*
 * Paints a sprite or a plain colour up to the fill amount, and can test presses against the
 * sprite's opacity.
 */
#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

Rect FittedInto(const Rect& area, Vec2 shape)
{
    const Vec2 scale = area.Size() / shape;
    // The smaller scale decides: a shape of 2 by 1 in an area of 100 by 100 becomes 100 by 50.
    return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

} // namespace

void Image::Paint(QuadBatch& batch, Color color)
{
    if (fillAmount_ <= 0 || (keepsAspect && !sprite_)) {
        return;
    }
    const Rect area = keepsAspect ? FittedInto(GetRect().LocalBounds(), sprite_.Size()) : GetRect().LocalBounds();
    const Vec2 shown(fillAmount_, 1);
    const Rect filled{area.min, area.At(shown)};
    if (sprite_ && !keepsAspect && sprite_.SliceBorders() != Insets{}) {
        batch.AddSliced(sprite_, filled, color, borderScale);
    } else {
        // The sprite is cut at the same share as the area, so a partial fill hides its right side
        // without squeezing it.
        batch.Add(sprite_, filled, color, {Vec2(0), shown});
    }
}

bool Image::IsSolidAt(Vec2 share) const
{
    constexpr float kMaskPixels = 96;
    constexpr int kOpaque = 128;

    if (!tapsByShape || !sprite_) {
        return true;
    }
    if (tapMask_.pixels.empty()) {
        const Vec2 size = sprite_.Size();
        // The longer side gets 96 pixels and the other at least one.
        tapMask_ = sprite_.Rasterize(glm::max(glm::ivec2(size * kMaskPixels / std::max(size.x, size.y)), 1));
    }
    const glm::ivec2 last = tapMask_.size - 1;
    // Shares count from the bottom and rows from the top; a share of 1 is clamped to the last
    // column.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(Vec2(share.x, 1 - share.y) * Vec2(tapMask_.size)), {0, 0}, last);
    return tapMask_.At(pixel.x, pixel.y).a >= kOpaque;
}

} // namespace engine
